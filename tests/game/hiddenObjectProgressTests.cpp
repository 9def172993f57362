// The hidden-object progress file: the text the scenes write, and what the loaders read back
// from it, a damaged or cut file included.
#include <gtest/gtest.h>

#include "game/state/hiddenObjectProgress.hpp"

namespace {

using game::ProgressLine;

struct QuietLog {
    std::vector<std::string> lines;
    engine::Log log{[this](const std::string& line) { lines.push_back(line); }};
};

TEST(HiddenObjectProgress, WritesTheLevelThenOneLinePerObject) {
    EXPECT_EQ(game::formatProgress(3, {{-1, true}, {4, false}, {7, true}}), "3\n-1, true\n4, false\n7, true\n");
    EXPECT_EQ(game::formatProgress(2, {}), "2\n");
}

TEST(HiddenObjectProgress, ReadsBackWhatItWrites) {
    const std::vector<ProgressLine> lines = {{-1, true}, {3, false}, {12, true}, {31, false}};
    QuietLog quiet;
    EXPECT_EQ(game::readProgress(game::formatProgress(25, lines), 25, quiet.log), lines);
    EXPECT_TRUE(quiet.lines.empty());
}

TEST(HiddenObjectProgress, IsNoFileOfTheLevelWhenTheFirstLineDiffers) {
    QuietLog quiet;
    for (const char* text : {"empty", "", "9\n4, true\n", "x3\n4, true\n", "3 \n4, true\n", "03x\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(game::readProgress(text, 3, quiet.log), std::nullopt);
    }
}

TEST(HiddenObjectProgress, SkipsLinesThatAreNoObjectLines) {
    struct Case {
        const char* text;
        std::vector<ProgressLine> lines;
        size_t skipped;
    };
    const Case cases[] = {
        {"3\n4, true\n7, tr", {{4, true}}, 1},               // cut in the middle of the last line
        {"3\n4, true\n7", {{4, true}}, 1},                   // cut before the comma
        {"3\n4, true\n7, true", {{4, true}, {7, true}}, 0},  // cut before the last line feed only
        {"3\n\n4, false\n", {{4, false}}, 1},                // an empty line
        {"3\nfour, true\n4,true\n4, yes\n", {}, 3},          // no number, no space, no state
        {"3\n4, true\n", {{4, true}}, 0},
        // A file of garbage says so in the first five lines and one line for the rest.
        {"3\nx\nx\nx\nx\nx\nx\nx\n4, true\n", {{4, true}}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QuietLog quiet;
        EXPECT_EQ(game::readProgress(c.text, 3, quiet.log), c.lines);
        EXPECT_EQ(quiet.lines.size(), c.skipped);
    }
}

}  // namespace
