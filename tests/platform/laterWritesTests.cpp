// The writer behind the saves: each file's writes in order and the newest content of a file
// that waits replacing the older, waiting for one file or for all, the failures told once,
// and everything queued written before the writer goes.
#include "platform/laterWrites.hpp"

#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platformtest {
namespace {

using Made = std::vector<std::pair<std::string, std::string>>;

// A write that records what it made, can be held at its first file until let go, and fails
// for the paths named "bad".
struct FakeDisk {
    std::mutex mutex;
    Made made;
    std::promise<void> firstStarted;
    std::promise<void> letFirstGo;
    bool holdFirst = false;
    bool started = false;

    platform::LaterWrites::Write write() {
        return [this](const std::string& path, const std::string& data) {
            bool first = false;
            {
                std::lock_guard lock(mutex);
                first = !std::exchange(started, true);
            }
            if (first && holdFirst) {
                firstStarted.set_value();
                letFirstGo.get_future().wait();
            }
            std::lock_guard lock(mutex);
            made.emplace_back(path, data);
            return path != "bad";
        };
    }
    Made snapshot() {
        std::lock_guard lock(mutex);
        return made;
    }
};

TEST(LaterWrites, WritesEachFileInOrderAndOnlyTheNewestOfAWaitingOne) {
    FakeDisk disk;
    disk.holdFirst = true;
    platform::LaterWrites writes(disk.write());
    writes.start("a", "1");
    disk.firstStarted.get_future().wait();
    // "a" is being written: its next content waits its turn behind "b", and is replaced there.
    writes.start("b", "1");
    writes.start("a", "2");
    writes.start("a", "3");
    disk.letFirstGo.set_value();
    writes.waitFor("a");
    EXPECT_EQ(disk.snapshot(), (Made{{"a", "1"}, {"b", "1"}, {"a", "3"}}));
}

TEST(LaterWrites, WaitingForAFileReturnsOnlyOnceItsWriteIsMade) {
    FakeDisk disk;
    disk.holdFirst = true;
    platform::LaterWrites writes(disk.write());
    writes.start("a", "1");
    disk.firstStarted.get_future().wait();
    writes.waitFor("other");  // nothing of it is on its way: at once
    auto waiting = std::async(std::launch::async, [&] {
        writes.waitFor("a");
        return disk.snapshot();
    });
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    disk.letFirstGo.set_value();
    EXPECT_EQ(waiting.get(), (Made{{"a", "1"}}));
}

TEST(LaterWrites, TellsEachFailureOnceAndWritesEverythingQueuedBeforeItGoes) {
    FakeDisk disk;
    {
        platform::LaterWrites writes(disk.write());
        writes.start("bad", "1");
        writes.start("good", "1");
        writes.waitForAll();
        EXPECT_EQ(writes.takeFailed(), std::vector<std::string>{"bad"});
        EXPECT_TRUE(writes.takeFailed().empty());
        for (const char* path : {"c", "d", "e"}) writes.start(path, "last");
    }
    EXPECT_EQ(disk.snapshot(), (Made{{"bad", "1"}, {"good", "1"}, {"c", "last"}, {"d", "last"}, {"e", "last"}}));
}

}  // namespace
}  // namespace platformtest
