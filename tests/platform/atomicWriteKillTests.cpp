// Saved files survive a crash at any moment: child processes (one, or two copies of the game
// on one folder) rewrite one file in a loop through the platform's atomic replace and are
// killed with SIGKILL at random moments; after every kill the file holds one of the versions
// whole, never a cut or mixed one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platformTestSupport.hpp"

namespace platformtest {
namespace {

constexpr int kKills = 50;
constexpr int kMaxChildWrites = 1000000;  // a child that is never killed still ends
constexpr int kMaxDelayUs = 3000;

// A child that rewrites `path` in a loop as a copy of the game of its own (its own start-up on
// the folder); it says on `started` when its first replace is done.
pid_t startWriter(const std::string& content, const std::string& documents, const std::string& path,
                  const std::vector<std::string>& versions, int started[2]) {
    const pid_t child = fork();
    if (child != 0) return child;
    close(started[0]);
    engine::Log quiet{[](const std::string&) {}};
    platform::PosixFileSystem childFiles(content, documents, quiet);
    for (int i = 1; i < kMaxChildWrites; ++i) {
        childFiles.writeFileAtomic(path, versions[size_t(i) % versions.size()]);
        if (i == 1 && write(started[1], "w", 1) != 1) _exit(1);
    }
    _exit(0);
}

TEST(AtomicWrite, FileIsWholeAfterAKillAtAnyMoment) {
    // One copy of the game writing, and two on one folder, the second starting while the
    // first writes (a start-up once took the other's write in progress for a leftover).
    for (int writers : {1, 2}) {
        SCOPED_TRACE(std::to_string(writers) + " writers");
        TempDir dir;
        engine::Log log{[](const std::string&) {}};
        platform::PosixFileSystem files(dir.path("content"), dir.path("documents"), log);
        const std::string path = files.documentsPath("progressData.txt");
        // Large enough that one write takes many system calls, of different sizes so that a
        // cut shows in the length as well as in the bytes.
        const std::vector<std::string> versions = {std::string(1 << 20, 'a'), std::string((1 << 19) + 7, 'b'), "12"};
        ASSERT_TRUE(files.writeFileAtomic(path, versions[0]));

        const unsigned seed = 20240611;
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> delay(0, kMaxDelayUs);
        std::set<std::string> seen;
        for (int kill = 0; kill < kKills; ++kill) {
            // Each child says when its first replace is done, so that even on a loaded
            // machine the kill lands while it is writing rather than before it has started.
            std::vector<pid_t> children;
            for (int w = 0; w < writers; ++w) {
                int started[2];
                ASSERT_EQ(pipe(started), 0);
                const pid_t child = startWriter(dir.path("content"), dir.path("documents"), path, versions, started);
                ASSERT_GE(child, 0);
                children.push_back(child);
                close(started[1]);
                char signal = 0;
                ASSERT_EQ(read(started[0], &signal, 1), 1);
                close(started[0]);
            }
            usleep(useconds_t(delay(random)));
            for (pid_t child : children) ::kill(child, SIGKILL);
            for (pid_t child : children) {
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
            }

            const std::string content = readBytes(path);
            const bool whole = std::find(versions.begin(), versions.end(), content) != versions.end();
            ASSERT_TRUE(whole) << "kill " << kill << " (seed " << seed << "): the file holds " << content.size()
                               << " bytes of no version";
            seen.insert(content);
        }
        // The children did write between the kills: more than the first version was seen.
        EXPECT_GT(seen.size(), 1u);
    }
}

}  // namespace
}  // namespace platformtest
