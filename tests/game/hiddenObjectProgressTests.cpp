// The hidden-object progress file: the text the scenes write, and what the loaders read back
// from it, a damaged or cut file included.
#include <gtest/gtest.h>

#include "game/state/hiddenObjectProgress.hpp"
#include "game/state/savedState.hpp"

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

TEST(HiddenObjectProgress, ReadsTheFirstLineAsTheLevelReachedIsRead) {
    struct Case {
        const char* text;
        std::optional<std::vector<ProgressLine>> lines;
        size_t told;  // console lines
    };
    const std::vector<ProgressLine> four{{4, true}};
    const Case cases[] = {
        {"3\n4, true\n", four, 0},
        {"3\r\n4, true\r\n", four, 0},  // CR LF line ends
        {"\xEF\xBB\xBF"
         "3\n4, true\n",
         four, 0},                    // a byte-order mark
        {" 3 \n4, true\n", four, 0},  // white space around the number
        {"\t3\r\n4, true\n", four, 0},
        {"9\n4, true\n", std::nullopt, 0},  // another level's file
        {"empty", std::nullopt, 0},         // the store's word for a missing file
        // A first line that names no level says so once.
        {"", std::nullopt, 1},
        {"x3\n4, true\n", std::nullopt, 1},
        {"03x\n", std::nullopt, 1},
        {"3 4\n4, true\n", std::nullopt, 1},
        {"-3\n4, true\n", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QuietLog quiet;
        EXPECT_EQ(game::readProgress(c.text, 3, quiet.log), c.lines);
        EXPECT_EQ(quiet.lines.size(), c.told);
    }
}

TEST(HiddenObjectProgress, TellsTheLevelTheFirstLineNames) {
    struct Case {
        const char* text;
        std::optional<int> level;
    };
    for (const Case& c : {Case{"2\n3, true\n", 2}, Case{"\xEF\xBB\xBF 5\r\n", 5}, Case{"9", 9},
                          Case{"empty", std::nullopt}, Case{"", std::nullopt}, Case{"two\n3, true\n", std::nullopt},
                          Case{"27\n", std::nullopt}, Case{"0\n", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(game::progressLevel(c.text), c.level);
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
        {"3\nx\nx\nx\nx\nx\n", {}, 5},
        {"3\r\n4, true\r\n7, false \r\n", {{4, true}}, 1},  // only the one CR is the line end's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QuietLog quiet;
        EXPECT_EQ(game::readProgress(c.text, 3, quiet.log), c.lines);
        EXPECT_EQ(quiet.lines.size(), c.skipped);
    }
}

TEST(HiddenObjectProgress, AHugeDamagedFileIsToldInSixLines) {
    std::string text = "3\n";
    while (text.size() < game::kMaxSavedFileBytes - 16) text += "7, maybe\n";
    QuietLog quiet;
    EXPECT_EQ(game::readProgress(text, 3, quiet.log), std::vector<ProgressLine>{});
    ASSERT_EQ(quiet.lines.size(), 6u);
    EXPECT_NE(quiet.lines.back().find("more lines"), std::string::npos) << quiet.lines.back();
}

}  // namespace
