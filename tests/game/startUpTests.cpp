// Start-up: the device class, content area and layout of each kind of device, GameState's
// defaults, the settings and the level reached restored from the documents folder (damaged
// files included), and the first scene.
#include <nlohmann/json.hpp>

#include "engine/commandLine.hpp"
#include "game/state/layout.hpp"
#include "game/state/savedState.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

using nlohmann::json;

// Starts one game per model name and compares GameState, the engine's content area, the layout and
// the command line's definition with the same row, so the separate places that derive the area
// from the model cannot drift apart.
TEST(DeviceClass, FollowsTheModelName) {
    struct Case {
        const char* model;
        bool isiPhone, isiPad;
        float imageMultiplier, fontSize, width, height;
    };
    // The small class scales pictures and type by 0.75 (20 becomes 15) and the width likewise
    // (1280 to 960), but its area is 640 high, which is 0.8 of 800. Layout must therefore scale x
    // and y by different factors.
    const Case cases[] = {
        {"iPad mini", false, true, 0.75f, 15, 960, 640},
        {"iPod touch", true, false, 0.75f, 15, 960, 640},
        {"iPhone", true, false, 0.75f, 15, 960, 640},
        {"Pixel Tablet", false, false, 1, 20, 1280, 800},  // an Android tablet
        {"Desktop", false, false, 1, 20, 1280, 800},
        {"ipad", false, false, 1, 20, 1280, 800},  // the rule is case-sensitive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        TestGame game(device(c.model));
        game.app.start();
        const game::GameState& s = game.state();
        EXPECT_EQ(s.isiPhone, c.isiPhone);
        EXPECT_EQ(s.isiPad, c.isiPad);
        EXPECT_FLOAT_EQ(s.imageMultiplier, c.imageMultiplier);
        EXPECT_FLOAT_EQ(s.fontSize, c.fontSize);
        EXPECT_FLOAT_EQ(game.engine().contentWidth(), c.width);
        EXPECT_FLOAT_EQ(game.engine().contentHeight(), c.height);
        // What is authored for the 1280 by 800 area spans the whole content area.
        const game::Layout at(s);
        EXPECT_FLOAT_EQ(at.x(1280), c.width);
        EXPECT_FLOAT_EQ(at.y(800), c.height);
        // The command line fixes the same area before the game is made.
        engine::CommandLineOptions options;
        options.device = c.model;
        const engine::EngineDef def = engine::engineDefFor(options, 800);
        EXPECT_FLOAT_EQ(def.contentWidth, c.width);
        EXPECT_FLOAT_EQ(def.contentHeight, c.height);
    }
}

TEST(StartUp, FirstLaunchTakesTheDefaultsAndWritesNothing) {
    // Turkish is given as the device's language to show that shownLanguage follows the device when
    // no preferences are saved.
    TestGame game(device("Desktop", "google", "tr"));
    game.app.start();
    const game::GameState& s = game.state();
    EXPECT_TRUE(s.isMusicOn);
    EXPECT_TRUE(s.isSoundOn);
    EXPECT_EQ(s.shownLanguage, "tr");
    EXPECT_EQ(s.font_1, "BernardMT-Condensed");
    EXPECT_EQ(s.font_2, "RoundStyleBasic");
    EXPECT_EQ(s.currentLevel, 1);
    EXPECT_EQ(s.currentLostLevel, 1);
    // GameState's own field, not the engine's scene key: start-up leaves "main" here although the
    // scene it asks for is the logo.
    EXPECT_EQ(s.currentScene, "main");
    EXPECT_FALSE(s.isGameFinished);
    EXPECT_FALSE(s.isCleanedUp);
    // Neither file may exist yet: the defaults stay in memory until something is saved.
    EXPECT_FALSE(game.documentText(game::kPreferencesFile));
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
}

TEST(StartUp, FinishedChapterMarksTheGameFinishedAndSavesTheRecordAtOnce) {
    TestGame game;
    // The four settings are, in order, music on, sound on, language and game finished. The last is
    // false here although the progress file says otherwise, so the test shows that progress wins.
    game.document(game::kPreferencesFile, R"({"settings": [true, false, "de", false]})");
    game.document(game::kContinueFromLevelFile, std::to_string(game::kFinishedLevel));
    game.app.start();
    EXPECT_EQ(game.state().currentLevel, game::kFinishedLevel);
    EXPECT_TRUE(game.state().isGameFinished);
    EXPECT_FALSE(game.state().isSoundOn);
    EXPECT_EQ(game.state().shownLanguage, "de");
    // No save is called for in this test, so the true in fourth place can only have been written
    // by start-up itself.
    json saved = json::parse(*game.documentText(game::kPreferencesFile));
    EXPECT_EQ(saved["settings"], json::parse(R"([true, false, "de", true])"));
}

TEST(StartUp, RecordWithoutProgressFileRestoresTheSettingsAtLevelOne) {
    TestGame game;
    // The finished flag comes from this record alone. Without a progress file the level stays at
    // 1, and the two are not reconciled.
    const std::string record = R"({"settings": [false, false, "fr", true]})";
    game.document(game::kPreferencesFile, record);
    game.app.start();
    const game::GameState& s = game.state();
    EXPECT_FALSE(s.isMusicOn);
    EXPECT_FALSE(s.isSoundOn);
    EXPECT_EQ(s.shownLanguage, "fr");
    EXPECT_TRUE(s.isGameFinished);
    EXPECT_EQ(s.currentLevel, 1);
    // Compares the whole text, so even a save of the same values with other spacing would be
    // noticed.
    EXPECT_EQ(*game.documentText(game::kPreferencesFile), record);  // nothing was saved
}

TEST(StartUp, LevelReachedIsRestoredAndDamagedFilesLeaveLevelOne) {
    struct Case {
        // A std::string and not a C string, because one case holds a zero byte in its middle,
        // which would otherwise cut the text short.
        std::string text;
        int level;
        bool damaged;
    };
    // Accepted is a single run of digits within the range of levels, with white space around it
    // and a byte-order mark at the very start: "\t 7 \r" gives 7, while "1 2" and "+5" fall back
    // to 1. The word "empty" passes silently, but a file of no length counts as damaged. The
    // literals are split after some escapes because the digits that follow would otherwise be read
    // as part of them.
    const Case cases[] = {
        {"1", 1, false},
        {"2", 2, false},
        {"12", 12, false},
        {"25", 25, false},
        {"empty", 1, false},  // what the store reads for a missing file
        {"", 1, true},
        {"twelve", 1, true},
        {"0", 1, true},
        {std::to_string(game::kFinishedLevel + 1), 1, true},  // beyond the finished chapter
        {"-3", 1, true},
        {"+5", 1, true},
        {"1.5", 1, true},
        // The game never writes them, but editors and other tools add white space and a
        // byte-order mark around the number.
        {" 12", 12, false},
        {"12\n", 12, false},
        {"12\r\n", 12, false},
        {"\t 7 \r", 7, false},
        {"\xEF\xBB\xBF"
         "12",
         12, false},
        {"\xEF\xBB\xBF"
         "12\n",
         12, false},
        {" \xEF\xBB\xBF"
         "12",
         1, true},  // the mark only ever comes first
        {"1 2", 1, true},
        {"\n", 1, true},
        {"\xEF\xBB\xBF", 1, true},
        {"\xEF\xBB"
         "12",
         1, true},
        {"12\n13\n", 1, true},
        {"99999999999999999999999", 1, true},
        {std::string("1\0"
                     "2",
                     3),
         1, true},
        {"\x89PNG\r\n\x1a\n", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        TestGame game;
        game.document(game::kContinueFromLevelFile, c.text);
        game.app.start();
        EXPECT_EQ(game.state().currentLevel, c.level);
        // Holds in every row, since even the highest level restored here, 25, lies before the
        // finished chapter; the finished level itself has a test of its own.
        EXPECT_FALSE(game.state().isGameFinished);
        // A damaged file is reported exactly once, by its name, and a readable or missing one not
        // at all.
        EXPECT_EQ(game.saidCount(game::kContinueFromLevelFile), c.damaged ? 1 : 0);
        EXPECT_EQ(*game.documentText(game::kContinueFromLevelFile), c.text);  // left as it was
    }
}

// An array nested `depth` deep around `inner`: "[[[inner]]]".
std::string nestedArray(size_t depth, const std::string& inner = "") {
    // With the default inner text and a depth of 3 this gives "[[[]]]", which is still well-formed
    // JSON; only its depth makes it a problem.
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(StartUp, DamagedPreferencesLeaveTheDefaultsUntilTheNextSaveReplacesThem) {
    // The cases go from too deep and too large, through text that is no JSON, to JSON of the wrong
    // shape: no object, no array, three or five settings, a wrong type, a missing end. Two of them
    // hold a perfectly good record beside the bad part and must still be refused whole. The
    // padding alone is as long as the size limit, so the text around it takes the file over.
    const std::string cases[] = {
        // Nested so deep that keeping it, copying it or writing it again would run out of stack.
        R"({"settings": )" + nestedArray(80000) + "}",
        R"({"settings": [true, false, "en", false], "other": )" + nestedArray(80000) + "}",
        R"({"settings": [true, false, "en", false], "padding": ")" + std::string(game::kMaxSavedFileBytes, ' ') + "\"}",
        "not json",
        "",
        std::string("\0\xff\xfe", 3),
        R"(["settings"])",
        R"({"settings": "on"})",
        R"({"settings": [true, true, "en"]})",
        R"({"settings": [true, true, "en", false, true]})",
        R"({"settings": ["yes", true, "en", false]})",
        R"({"settings": [true, true, 7, false]})",
        R"({"settings": [true, false, "en", false)",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // The device's language is Italian while the files say "en", so a language taken from a
        // damaged file would show up below. In the same way several files turn the sound off,
        // against a default of on.
        TestGame game(device("Desktop", "google", "it"));
        game.document(game::kPreferencesFile, text);
        game.app.start();
        const game::GameState& s = game.state();
        EXPECT_TRUE(s.isMusicOn);
        EXPECT_TRUE(s.isSoundOn);
        EXPECT_EQ(s.shownLanguage, "it");
        EXPECT_FALSE(s.isGameFinished);
        EXPECT_EQ(game.saidCount("preferences"), 1);

        // Changes one setting and saves, as a player's switch would. The new file holds nothing
        // but the settings: the deep or oversized extras are dropped and not carried over.
        game.state().isSoundOn = false;
        game::saveSettings(game.context().preferences, game.context().state);
        json saved = json::parse(*game.documentText(game::kPreferencesFile));
        EXPECT_EQ(saved, json::parse(R"({"settings": [true, false, "it", false]})"));
    }
}

TEST(StartUp, GoesToTheLogoWithItsFadeAndSelectsEnglish) {
    TestGame game;
    StubScene::Log& logo = game.stub(game::kLogoScene);
    // Makes Turkish the list's default and gives it a different text for the same key, so that the
    // checks can tell English being selected from the default being taken.
    game.content("language.txt", R"({"languages": ["translations/english", "translations/turkish"],
                                     "default": "translations/turkish"})");
    game.content("translations/turkish.txt", R"({"play": "Oyna"})");
    game.app.start();
    EXPECT_EQ(game.engine().scenes().lastRequested(), "screens.logo");
    EXPECT_EQ(game.context().strings.currentLanguageName(), "translations/english");
    EXPECT_EQ(game.context().strings.lookUp("play"), "Play");

    // The two waits enclose the end of the fade: at 2400 ms the scene exists but has not been
    // entered, and by 2600 ms it has.
    game.driver.wait(2400);
    EXPECT_EQ(logo.created, 1);
    EXPECT_EQ(logo.entered, 0);  // still fading in
    game.driver.wait(200);
    EXPECT_EQ(logo.entered, 1);
}

TEST(StartUp, MissingLanguageListLeavesTheGameRunningWithoutTexts) {
    // Three ways to have no usable list: no file at all (the null pointer), JSON cut off in the
    // middle, and valid JSON that is an array where an object is expected.
    const char* lists[] = {nullptr, "{ \"languages\": [", "[\"translations/english\"]"};
    for (const char* list : lists) {
        SCOPED_TRACE(list ? list : "no file");
        TestGame game;
        if (list)
            game.content("language.txt", list);
        else
            game.noContent("language.txt");
        game.app.start();
        EXPECT_EQ(game.context().strings.lookUp("play"), "NO STRING");
        // One error per start-up, and the game still goes on to its logo; each later lookup
        // answers with the placeholder text.
        EXPECT_EQ(game.saidCount("strings: error"), 1);
        EXPECT_EQ(game.engine().scenes().lastRequested(), "screens.logo");
    }
}

TEST(StartUp, ConfigurationIsReadAndAMissingOneLeavesItEmpty) {
    TestGame configured;
    configured.app.start();
    EXPECT_EQ(configured.context().config.storePageUrl, "https://example.com/store");
    EXPECT_EQ(configured.saidCount("config"), 0);

    // The address in front of the deep part is valid, so an empty storePageUrl below shows that
    // nothing is kept from a refused configuration.
    const std::string deep = R"({"storePageUrl": "https://example.com/store", "x": )" + nestedArray(100000) + "}";
    // The cast is needed because a bare nullptr has a type of its own, and the list's element type
    // could then not be deduced.
    for (const char* text : {static_cast<const char*>(nullptr), "{ broken", "[]", deep.c_str()}) {
        // Only the first 60 characters go into the trace, since the deep case is over 200,000
        // characters long.
        SCOPED_TRACE(text ? std::string(text).substr(0, 60) : "no file");
        TestGame game;
        if (text)
            game.content("config.json", text);
        else
            game.noContent("config.json");
        game.app.start();
        EXPECT_TRUE(game.context().config.storePageUrl.empty());
        EXPECT_TRUE(game.context().config.googleAchievementIds.empty());
        EXPECT_EQ(game.saidCount("config"), 1);
    }
}

}  // namespace
}  // namespace gametest
