// The saved state: whole-file text store ("empty" for a missing file), the preference
// store's one file, the settings record written whole, and what a failed write leaves.
#include "game/state/savedState.hpp"

#include <nlohmann/json.hpp>

#include "gameTestSupport.hpp"

namespace gametest {
namespace {

using nlohmann::json;

// Files whose writes fail, as on a full disk.
class FullDisk : public enginetest::FakeFiles {
public:
    // Fails without storing anything, so a test can tell what a store keeps in memory from what
    // reached a file.
    bool writeFileAtomic(const std::string&, const std::string&) override { return false; }
};

// The store is built from files and log, so it must stay declared after them: members are
// constructed in the order of their declaration.
class TextFileStoreTest : public testing::Test {
protected:
    TextFileStoreTest() { log.setRecording(true); }
    enginetest::FakeFiles files;
    // The sink drops each line. Tests read the log through recorded(), which is why the
    // constructor turns recording on.
    engine::Log log{[](const std::string&) {}};
    game::TextFileStore store{files, log};
};

// The second save is shorter than the first, so appended text or a leftover tail such as "2, true"
// would show in the load. A missing or removed file is an ordinary state here: it reads "empty"
// and logs nothing.
TEST_F(TextFileStoreTest, MissingFileReadsEmptyAndSavesReplaceTheWholeFile) {
    EXPECT_EQ(store.load("isDemoPassed.txt"), "empty");
    EXPECT_TRUE(store.save("progressData.txt", "9\n2, true\n3, false\n"));
    EXPECT_TRUE(store.save("progressData.txt", "9\n"));
    EXPECT_EQ(store.load("progressData.txt"), "9\n");
    EXPECT_EQ(files.files.at("documents/progressData.txt"), "9\n");
    EXPECT_TRUE(store.remove("progressData.txt"));
    EXPECT_EQ(store.load("progressData.txt"), "empty");
    EXPECT_TRUE(log.recorded().empty());
}

TEST(SavedFiles, FailedWritesReportFalseAndSaySo) {
    FullDisk files;
    engine::Log log{[](const std::string&) {}};
    log.setRecording(true);
    game::TextFileStore text(files, log);
    game::PreferenceStore preferences(files, log);
    EXPECT_FALSE(text.save("continueFromLevel.txt", "3"));
    EXPECT_FALSE(preferences.set("settings", json::array({true, true, "en", false})));
    // One entry for each of the two failed writes.
    EXPECT_EQ(log.recorded().size(), 2u);
    // The value is kept, so the run goes on with it and the next save tries again.
    EXPECT_EQ(preferences.get("settings"), json::array({true, true, "en", false}));
}

TEST(PreferenceStore, KeepsEveryOwnedKeyInOneFile) {
    enginetest::FakeFiles files;
    engine::Log log{[](const std::string&) {}};
    game::PreferenceStore first(files, log, {"settings", "other"});
    first.load();
    EXPECT_FALSE(first.get("settings"));
    first.set("settings", json::array({true, false, "en", false}));
    first.set("other", 3);
    // No separate save is called: set itself writes the file.
    ASSERT_EQ(files.files.count("documents/preferences.json"), 1u);

    // The second store shares nothing with the first but the files, so its values can only come
    // from what was written.
    game::PreferenceStore second(files, log, {"settings", "other"});
    second.load();
    EXPECT_EQ(second.get("settings"), json::array({true, false, "en", false}));
    EXPECT_EQ(second.get("other"), 3);
}

TEST(PreferenceStore, WritesBackOnlyWhatTheGameOwns) {
    // Whatever else the file brings (here a large value another program left) is neither
    // kept nor written again, so it cannot make any save slow or large.
    enginetest::FakeFiles files;
    engine::Log log{[](const std::string&) {}};
    log.setRecording(true);
    files.files["documents/preferences.json"] = json{
        {"settings", json::array({false, true, "de", true})},
        {"stranger", std::string(100000, 'x')}}.dump();
    // No key list is passed, and the default one takes in "settings" but not "stranger".
    game::PreferenceStore store(files, log);
    store.load();
    EXPECT_EQ(store.get("settings"), json::array({false, true, "de", true}));
    EXPECT_FALSE(store.get("stranger"));
    EXPECT_TRUE(store.set("settings", json::array({true, true, "de", true})));
    // Compared as parsed JSON, so spacing does not matter, while a leftover "stranger" key would
    // make the objects unequal.
    EXPECT_EQ(json::parse(files.files.at("documents/preferences.json")),
              json({{"settings", json::array({true, true, "de", true})}}));

    // A key the game does not own is refused as a fault of the game's own code.
    EXPECT_FALSE(store.set("stranger", 1));
    EXPECT_EQ(log.faultCount(), 1);
    EXPECT_EQ(json::parse(files.files.at("documents/preferences.json")).size(), 1u);
}

TEST_F(TextFileStoreTest, FileTooLargeToBeASavedFileReadsEmptyAndSaysSo) {
    // Two bytes over the limit: the "9\n" plus kMaxSavedFileBytes newlines. Such a file is refused
    // whole, not cut to size.
    files.files["documents/progressData.txt"] = "9\n" + std::string(game::kMaxSavedFileBytes, '\n');
    EXPECT_EQ(store.load("progressData.txt"), "empty");
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(log.recorded().size(), 1u);
    EXPECT_NE(log.recorded()[0].find("progressData.txt is larger than"), std::string::npos) << log.recorded()[0];
}

TEST(SavedState, SettingsWrittenWholeAreRestoredByTheNextRun) {
    {
        TestGame first(device("Desktop", "google", "pt"));
        first.app.start();
        first.state().isSoundOn = false;
        first.state().isGameFinished = true;
        // The settings go into the preference file, while the level reached is saved on its own
        // below, in continueFromLevel.txt.
        game::saveSettings(first.context().preferences, first.context().state);
        first.state().currentLevel = 14;
        game::saveLevelReached(first.context().textFiles, first.context().state.currentLevel);
        EXPECT_EQ(*first.documentText("continueFromLevel.txt"), "14");
        EXPECT_EQ(json::parse(*first.documentText("preferences.json"))["settings"],
                  json::parse(R"([true, false, "pt", true])"));

        TestGame second(device("Desktop", "google", "en"));
        // Carrying the files over is what makes this the next run, and it has to happen before
        // start, which restores the state from them. The device now says "en", so a shown "pt" can
        // only come from the saved settings.
        second.fake.files.files = first.fake.files.files;
        second.app.start();
        EXPECT_FALSE(second.state().isSoundOn);
        EXPECT_TRUE(second.state().isGameFinished);
        EXPECT_EQ(second.state().shownLanguage, "pt");  // the language first seen stays
        EXPECT_EQ(second.state().currentLevel, 14);
    }
}

TEST(SavedState, InvalidTextIsSavedAsValidUtf8) {
    // Neither 0xFF nor 0xFE can occur anywhere in valid UTF-8. By default nlohmann's dump throws
    // on such bytes, so saving has to replace them.
    TestGame game(device("Desktop", "google", "\xff\xfe"));
    game.app.start();
    game::saveSettings(game.context().preferences, game.context().state);
    json saved = json::parse(*game.documentText("preferences.json"));
    // Each bad byte becomes one U+FFFD, which is EF BF BD in UTF-8: two bytes in, two replacement
    // characters out.
    EXPECT_EQ(saved["settings"][2], "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(SettingsRecord, ReadsOnlyFourSlotsOfTheRightKinds) {
    EXPECT_EQ(game::settingsFromJson(json::parse(R"([false, true, "tr", true])")),
              (game::SettingsRecord{false, true, "tr", true}));
    // In turn: no slots, three slots, numbers for booleans, null for the language, an object, and
    // a bare null. 1 and 0 are not converted to true and false.
    for (const char* text : {"[]", R"([true, true, "tr"])", R"([1, 0, "tr", 0])", R"([true, true, null, false])",
                             R"({"isSoundOn": true})", "null"}) {
        // Every text is valid JSON, so parse succeeds and the refusal comes from settingsFromJson,
        // as an empty result and not an exception.
        EXPECT_FALSE(game::settingsFromJson(json::parse(text))) << text;
    }
}

}  // namespace
}  // namespace gametest
