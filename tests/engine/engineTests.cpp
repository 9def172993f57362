// The engine's step and what it tells of the platform's work behind the game: a save that
// failed on the file system's writer is one console line, told once, in the next step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakePlatform.hpp"

namespace enginetest {
namespace {

TEST(Engine, TellsEachSaveThatFailedBehindTheGameOnce) {
    TestEngine t;
    t.log.setRecording(true);
    t.frames(1);
    EXPECT_TRUE(t.log.recorded().empty());
    t.fake.files.failedLater = {"documents/progressData.txt", "documents/preferences.json"};
    t.frames(3);
    EXPECT_EQ(
        t.log.recorded(),
        (std::vector<std::string>{"files: could not write documents/progressData.txt; it keeps what it held before",
                                  "files: could not write documents/preferences.json; it keeps what it held before"}));
}

}  // namespace
}  // namespace enginetest
