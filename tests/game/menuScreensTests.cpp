// The screens around the levels, each over a whole game on the fake platform: the logo's
// hand-over to the main menu; the main menu's roads into the chain (first start, the
// intro-seen marker, the play sub-menu, a confirmed or refused new game, continuing at
// every saved level), its sound switch, store popups, walkthrough view and layout on both
// device classes, and what it leaves behind; the how-to-play page; the credits' music,
// scroll, links and achievement.
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/button.hpp"
#include "game/chain/chain.hpp"
#include "game/screens/menuScreens.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

using game::Achievement;

// "bySomeone" and "creditsCollectionMaker" are shown as one line, "by the makers", which
// LinksOpenTheirPages checks.
constexpr const char* kMenuTable = R"({
  "play": "Play", "howToPlay": "How to Play", "credits": "Credits", "exit": "Exit", "walkthrough": "Walkthrough",
  "newGame": "New Game", "continue": "Continue", "lostLevels": "Lost Levels", "yes": "Yes", "no": "No",
  "textAreYouSure": "Are you sure?", "back": "Back", "howToTitle": "How to play", "howToText": "Touch things.",
  "producer": "Producer", "thanksTo": "Thanks to", "bySomeone": "by", "creditsCollectionMaker": "the makers",
  "textFollowUsFacebook": "Follow us"
})";
// The main menu and the credits play this same file, so a count of its plays does not tell which
// of the two screens started it.
constexpr const char* kMenuMusic = "soundFiles/menu.mp3";

// Registers the real screens. A test that wants to leave one of them out calls stub() afterwards,
// which has to take the place of the screen registered under the same key.
struct MenuGame : TestGame {
    explicit MenuGame(engine::DeviceInfo info = device()) : TestGame(std::move(info)) {
        content("translations/english.txt", kMenuTable);
        game::registerMenuScreens(parts());
    }

    // Start-up, then straight into the scene (no fade), entered.
    void startIn(const std::string& key) {
        app.start();
        // Asked for before a first frame has run, so the logo's fade and waiting time do not have
        // to be sat through.
        engine().scenes().gotoScene(key);
        driver.frames(1);
    }
    // The tests write this before startIn(), as start-up is when the saved level comes into the
    // state.
    void savedLevel(int level) { document("continueFromLevel.txt", std::to_string(level)); }
    // The record is pasted in as raw JSON, an array of four values. The second is the sound switch
    // and the third the language; a save has to keep all four in their places.
    void savedSettings(const std::string& record) { document("preferences.json", R"({"settings": )" + record + "}"); }

    std::string requested() { return engine().scenes().lastRequested(); }
    std::shared_ptr<engine::DisplayObject> find(const std::string& name) { return driver.find(name); }
    // Stricter than find(): the object must exist and neither it nor a parent may be hidden. So a
    // false here can mean hidden or removed, while a null from find() means removed.
    bool shown(const std::string& name) {
        auto object = find(name);
        return object && object->isEffectivelyVisible();
    }
    // Counts requests and not distinct achievements, so a repeated visit or tap raises the number
    // again.
    int unlocks(Achievement a) { return context().gameNetwork.requestCount(a); }
    // Counts how often the file was started since the game began. It says nothing about whether it
    // is still sounding, for which the tests ask isPlaying().
    int timesPlayed(const std::string& path) {
        const auto& played = engine().audio().playLog();
        return int(std::count(played.begin(), played.end(), path));
    }
    // Without a file or without "settings" the result is a JSON null. It compares unequal to a
    // record, so the test fails with a message instead of an exception.
    nlohmann::json savedRecord() {
        std::optional<std::string> text = documentText("preferences.json");
        return text ? nlohmann::json::parse(*text).value("settings", nlohmann::json()) : nlohmann::json();
    }
    // Frame 1 stands for sound on and frame 2 for sound off. The button is not checked for null,
    // so the main menu must be up.
    int soundFrame() { return std::static_pointer_cast<engine::Sprite>(find("soundButton"))->frame(); }
};

// ---- Logo ---------------------------------------------------------------------------------

TEST(Logo, ShowsTheLogoAndLeadsToTheMainMenuAfterItsTime) {
    struct Case {
        const char* model;
        float width, height;
    };
    // The smaller sizes are three quarters of the desktop's, rounded to whole units: 233 * 0.75 =
    // 174.75 gives 175 and 190 * 0.75 = 142.5 gives 143. That is why they can be compared exactly.
    for (const Case& c : {Case{"Desktop", 233, 190}, Case{"iPhone 15", 175, 143}, Case{"iPad Air", 175, 143}}) {
        SCOPED_TRACE(c.model);
        MenuGame game(device(c.model));
        // Takes the place of the real menu, so that its entry can be counted.
        StubScene::Log& menu = game.stub(game::kMainMenuScene);
        game.app.start();
        game.driver.wait(2500);  // the fade into the logo
        auto logo = game.find("logo");
        ASSERT_TRUE(logo);
        EXPECT_EQ(logo->width, c.width);
        EXPECT_EQ(logo->height, c.height);
        EXPECT_EQ(logo->x, game.engine().contentWidth() / 2);
        EXPECT_TRUE(game.find("leftBorder"));
        // The clock is at 3900 ms here and at 4050 ms after the next wait, so the logo's timer has
        // to fire between the two.
        game.driver.wait(1400);
        EXPECT_EQ(game.requested(), game::kLogoScene);
        game.driver.wait(150);
        EXPECT_EQ(game.requested(), game::kMainMenuScene);
        // Gives the fade into the menu time to finish, since a scene counts as entered when its
        // fade is over.
        game.driver.wait(2500);
        EXPECT_EQ(menu.entered, 1);
    }
}

TEST(Logo, LeftByTheBackKeyItsTimerNeverFires) {
    MenuGame game;
    StubScene::Log& menu = game.stub(game::kMainMenuScene);
    game.app.start();
    game.driver.wait(2600);
    game.driver.key("back");
    // Runs on to 5600 ms, well past the 4050 ms by which the logo would have left on its own. A
    // timer still alive would have asked for the menu again by then.
    game.driver.wait(3000);
    EXPECT_EQ(menu.created, 1);
    EXPECT_EQ(game.saidCount("leak:"), 0);  // the logo cancelled its own timer
}

// ---- Main menu: the roads into the chain -------------------------------------------------

TEST(MainMenu, PlayOnAFirstStartShowsTheOpeningCutscene) {
    // No files are written, so this is a player's first start: no saved level, no marker and no
    // settings.
    MenuGame game;
    game.startIn(game::kMainMenuScene);
    EXPECT_EQ(game.state().currentScene, "mainMenu");
    ASSERT_TRUE(game.driver.tap("play"));
    EXPECT_EQ(game.requested(), "screens.storyScene1");
    // At level 1 there is nothing to continue, so "play" goes straight on without a sub-menu.
    EXPECT_FALSE(game.find("newGame"));
    // The settings file did not exist before, so "play" has written the whole record with its
    // default values.
    EXPECT_EQ(game.savedRecord(), nlohmann::json::parse(R"([true, true, "en", false])"));
}

TEST(MainMenu, PlayAtLevelOneSkipsTheOpeningOnlyWhenTheMarkerHoldsTrue) {
    struct Case {
        const char* marker;  // nullptr: no file
        const char* expected;
    };
    // The marker's text must be exactly "true". A trailing line break or capital letters count as
    // not seen, so whatever writes the file must add nothing to the word.
    const Case cases[] = {
        {"true", "scripts.utilities.loadAdventureLevel"},
        {nullptr, "screens.storyScene1"},
        {"false", "screens.storyScene1"},
        {"true\n", "screens.storyScene1"},
        {"TRUE", "screens.storyScene1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker ? c.marker : "no marker");
        MenuGame game;
        // A null marker leaves the file out altogether, which differs from a file that holds
        // "false".
        if (c.marker) game.document("isDemoPassed.txt", c.marker);
        game.startIn(game::kMainMenuScene);
        game.driver.tap("play");
        EXPECT_EQ(game.requested(), c.expected);
    }
}

TEST(MainMenu, PlayPastLevelOneOpensTheSubMenuAndATouchOnItsShadeClosesIt) {
    MenuGame game;
    game.savedLevel(5);
    game.startIn(game::kMainMenuScene);
    game.driver.tap("play");
    EXPECT_EQ(game.requested(), game::kMainMenuScene);  // no level is started by "play" itself
    for (const char* name : {"subMenuShade", "newGame", "continue", "lostLevels"})
        EXPECT_TRUE(game.shown(name)) << name;
    EXPECT_NEAR(game.find("subMenuShade")->alpha, 0.8f, 1e-6);
    // The yes and no buttons do not exist until "newGame" is touched; they are not merely hidden.
    EXPECT_FALSE(game.find("buttonYes"));

    game.driver.tapAt({100, 100});  // the shade lies over the whole menu
    // find() and not shown(): closing removes the sub-menu's objects, so opening it again builds
    // new ones under the same names.
    for (const char* name : {"subMenuShade", "newGame", "continue", "lostLevels"})
        EXPECT_FALSE(game.find(name)) << name;
    EXPECT_EQ(game.requested(), game::kMainMenuScene);

    game.driver.tap("play");  // opens again
    EXPECT_TRUE(game.shown("newGame"));
}

TEST(MainMenu, ConfirmedNewGameStartsOverWithoutTouchingTheProgressFile) {
    MenuGame game;
    // A level above 1 is needed to get the sub-menu at all, and the marker is written so that its
    // removal can be seen.
    game.savedLevel(14);
    game.document("isDemoPassed.txt", "true");
    game.startIn(game::kMainMenuScene);
    game.driver.tap("play");
    game.driver.tap("newGame");
    // The question takes the place of "lostLevels", while "continue" stays visible.
    EXPECT_FALSE(game.shown("lostLevels"));
    EXPECT_TRUE(game.shown("continue"));
    ASSERT_TRUE(game.shown("textAreYouSure"));
    EXPECT_EQ(std::static_pointer_cast<engine::Text>(game.find("textAreYouSure"))->text(), "Are you sure?");
    EXPECT_TRUE(game.shown("buttonYes"));
    EXPECT_TRUE(game.shown("buttonNo"));

    game.driver.tap("buttonYes");
    EXPECT_EQ(game.state().currentLevel, 1);
    // Removing the marker is what makes the opening cutscene play again; with it in place, level 1
    // would go directly to the loader.
    EXPECT_FALSE(game.documentText("isDemoPassed.txt"));
    // The new game lives in the state alone at this point: the level there is 1 while the file
    // still says 14.
    EXPECT_EQ(game.documentText("continueFromLevel.txt"), "14");
    EXPECT_EQ(game.requested(), "screens.storyScene1");
}

TEST(MainMenu, RefusedNewGameGoesBackToTheSubMenu) {
    MenuGame game;
    game.savedLevel(14);
    game.startIn(game::kMainMenuScene);
    game.driver.tap("play");
    game.driver.tap("newGame");
    game.driver.tap("buttonNo");
    // The question is removed for good, whereas the boards below are shown again, so the two loops
    // use different checks.
    for (const char* name : {"textAreYouSure", "buttonYes", "buttonNo"}) EXPECT_FALSE(game.find(name)) << name;
    for (const char* name : {"newGame", "continue", "lostLevels"}) EXPECT_TRUE(game.shown(name)) << name;
    EXPECT_EQ(game.state().currentLevel, 14);
    EXPECT_EQ(game.requested(), game::kMainMenuScene);

    game.driver.tap("newGame");  // asks again
    EXPECT_TRUE(game.shown("buttonYes"));
    // The same point as in the test above. The shade still takes touches while the question is
    // open, and one touch clears both layers.
    game.driver.tapAt({100, 100});  // the shade closes the question and the sub-menu alike
    for (const char* name : {"subMenuShade", "newGame", "textAreYouSure", "buttonYes"})
        EXPECT_FALSE(game.find(name)) << name;
}

TEST(MainMenu, ContinueResumesEverySavedLevelAtItsScene) {
    const std::string adventure = "scripts.utilities.loadAdventureLevel";
    const std::string hiddenObjects = "scripts.utilities.loadHiddenObjectsLevel";
    // The expected scenes are written out as strings, independent of the game's own table. Level 1
    // is left out because "play" opens no sub-menu there and so offers no "continue".
    const std::map<int, std::string> expected = {
        {2, adventure},
        {3, "screens.storySceneSpider"},
        {4, adventure},
        {5, adventure},
        {6, "screens.storySceneBeforeFire"},
        {7, "screens.storySceneAfterFire"},
        {8, adventure},
        {9, hiddenObjects},
        {10, hiddenObjects},
        {11, hiddenObjects},
        {12, adventure},
        {13, adventure},
        {14, adventure},
        {15, "screens.snowyFlying"},
        {16, "screens.beforePark"},
        {17, adventure},
        {18, hiddenObjects},
        {19, adventure},
        {20, "screens.afterPark"},
        {21, hiddenObjects},
        {22, adventure},
        {23, adventure},
        {24, "screens.storyAscension"},
        {25, hiddenObjects},
        {game::kFinishedLevel, "screens.storyHell"},
    };
    // A new game for each level, as the saved level has to be in place before start-up.
    for (const auto& [level, scene] : expected) {
        SCOPED_TRACE(level);
        MenuGame game;
        game.savedLevel(level);
        game.startIn(game::kMainMenuScene);
        game.driver.tap("play");
        game.driver.tap("continue");
        EXPECT_EQ(game.requested(), scene);
        EXPECT_EQ(game.state().currentLevel, level);
        // Continuing just reads the progress: it must not move the saved level, even when a
        // cutscene comes before the level.
        EXPECT_EQ(game.documentText("continueFromLevel.txt"), std::to_string(level));
    }
    EXPECT_EQ(game::continueSceneFor(game::kFinishedLevel + 1), adventure);  // "any other"
}

TEST(MainMenu, LostLevelsHowToPlayAndCreditsOpenTheirScreens) {
    struct Case {
        int level;
        std::vector<const char*> taps;
        const char* expected;
    };
    // "lostLevels" sits in the sub-menu, so its case needs a saved level above 1 and two taps. The
    // other two boards are on the menu itself.
    const Case cases[] = {
        {4, {"play", "lostLevels"}, "screens.lostLevelSelection"},
        {1, {"howToPlay"}, "screens.howToPlay"},
        {1, {"credits"}, "screens.credits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        MenuGame game;
        game.savedLevel(c.level);
        game.startIn(game::kMainMenuScene);
        for (const char* name : c.taps) game.driver.tap(name);
        EXPECT_EQ(game.requested(), c.expected);
    }
}

// ---- Main menu: sound, stores, walkthrough --------------------------------------------------

TEST(MainMenu, MusicPlaysOnEntryOnlyWithTheSoundOn) {
    // Two games side by side: the first has no settings file and so starts with the sound on by
    // default, the second has it saved as off.
    MenuGame on;
    on.startIn(game::kMainMenuScene);
    EXPECT_EQ(on.timesPlayed(kMenuMusic), 1);
    EXPECT_EQ(on.soundFrame(), 1);

    MenuGame off;
    // Differs from the default record in the second value alone, so the silence can have no other
    // cause.
    off.savedSettings(R"([true, false, "en", false])");
    off.startIn(game::kMainMenuScene);
    EXPECT_EQ(off.timesPlayed(kMenuMusic), 0);
    EXPECT_EQ(off.soundFrame(), 2);
    off.driver.tap("soundButton");  // switching it on starts the music at once
    EXPECT_EQ(off.timesPlayed(kMenuMusic), 1);
    EXPECT_TRUE(off.state().isSoundOn);
    EXPECT_EQ(off.soundFrame(), 1);
}

TEST(MainMenu, TheSoundSwitchStopsEverySoundAndSavesTheWholeRecord) {
    MenuGame game;
    // Three of the four values differ from the defaults. A save that wrote defaults, or just the
    // switch, would therefore show up in the comparisons below.
    game.savedSettings(R"([false, true, "tr", true])");
    game.startIn(game::kMainMenuScene);
    engine::Audio& audio = game.engine().audio();
    // Loops without end, so if this channel is silent later it was stopped and did not simply run
    // out.
    const int other = audio.play(audio.loadSound("soundFiles/other.mp3"), {.loops = -1});
    ASSERT_TRUE(audio.isPlaying(other));

    game.driver.tap("soundButton");
    EXPECT_FALSE(game.state().isSoundOn);
    EXPECT_EQ(game.soundFrame(), 2);
    // Channels count from 1 up to and including kChannels.
    for (int channel = 1; channel <= engine::Audio::kChannels; ++channel)
        EXPECT_FALSE(audio.isPlaying(channel)) << channel;
    // The second value alone has changed; the other three came through the save untouched.
    EXPECT_EQ(game.savedRecord(), nlohmann::json::parse(R"([false, false, "tr", true])"));

    game.driver.tap("soundButton");
    EXPECT_TRUE(game.state().isSoundOn);
    // Once on entry and once on being switched back on: the music starts afresh, as switching off
    // had stopped it.
    EXPECT_EQ(game.timesPlayed(kMenuMusic), 2);
    EXPECT_EQ(game.savedRecord(), nlohmann::json::parse(R"([false, true, "tr", true])"));
}

TEST(MainMenu, StorePopupsNameTheirGameAndCountTheirAchievements) {
    struct Case {
        const char* control;
        const char* appleId;
        Achievement achievement;
    };
    // Each control is paired with the game it advertises, so a mix-up of the two would give the
    // wrong Apple id.
    for (const Case& c : {Case{"buttonQuessa", "other-apple", Achievement::checkedoutthegameIAP},
                          Case{"rateButton", "this-apple", Achievement::rateappIAP}}) {
        SCOPED_TRACE(c.control);
        MenuGame game;
        game.startIn(game::kMainMenuScene);
        // Set after the menu was entered, which shows that the popup reads the configuration when
        // it is tapped.
        game.context().config.thisGame = {"this-apple", {{"google", ""}, {"amazon", ""}}};
        // Names Amazon and not Google, yet the page is expected to list Google with an empty id.
        // The Android list is thus the same for both controls, whatever stores the configuration
        // holds.
        game.context().config.otherGame = {"other-apple", {{"amazon", "x"}}};
        game.driver.tap(c.control);
        game.driver.tap(c.control);
        const auto& pages = game.services().storePages;
        // Two taps give two pages and two achievement requests: nothing is held back on a repeat.
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0].appleId, c.appleId);
        ASSERT_EQ(pages[0].androidStores.size(), 1u);  // only Google's store, naming no application
        EXPECT_EQ(pages[0].androidStores[0].store, "google");
        EXPECT_EQ(pages[0].androidStores[0].appId, "");
        EXPECT_EQ(game.unlocks(c.achievement), 2);
        EXPECT_EQ(game.requested(), game::kMainMenuScene);
    }
}

TEST(MainMenu, SocialButtonsOpenTheMakersPages) {
    MenuGame game;
    game.startIn(game::kMainMenuScene);
    game.driver.tap("facebook");
    game.driver.tap("twitter");
    // The list keeps the order of the taps, so it also proves that the two buttons are not
    // swapped.
    EXPECT_EQ(game.services().openedUrls,
              (std::vector<std::string>{game.context().config.facebookPageUrl, game.context().config.twitterPageUrl}));
}

TEST(MainMenu, KeepsOneWalkthroughViewAtMostAndTheBackgroundClosesIt) {
    MenuGame game;
    game.startIn(game::kMainMenuScene);
    engine::WebView& web = game.engine().services().webView();
    game.driver.tap("walkthrough");
    // The second tap comes while the view is open and must not open another, so the log below
    // still holds a single address.
    game.driver.tap("walkthrough");
    EXPECT_TRUE(web.isOpen());
    EXPECT_EQ(game.services().webViews, std::vector<std::string>{game.context().config.walkthroughUrl});

    game.driver.tapAt({640, 300});  // the background, right of the signpost
    EXPECT_FALSE(web.isOpen());
    game.driver.tapAt({640, 300});  // nothing left to close
    // Two touches on the background but one close: with no view open, the second does nothing.
    EXPECT_EQ(game.services().webViewCloses, 1);

    // Closing must also clear the menu's own note of an open view, or this tap would be ignored
    // like the second one above.
    game.driver.tap("walkthrough");
    EXPECT_TRUE(web.isOpen());
    EXPECT_EQ(game.services().webViews.size(), 2u);
}

TEST(MainMenu, LeavingStopsTheAudioClosesTheViewAndClearsTheSignal) {
    MenuGame game;
    // A stub as the target sets no signal and plays no sound of its own, so what is found after
    // the change is the menu's doing.
    StubScene::Log& story = game.stub("screens.storyScene1");
    game.startIn(game::kMainMenuScene);
    engine::Audio& audio = game.engine().audio();
    // play() gives the channel number, and channels count from 1, so a true value means that the
    // sound really started.
    ASSERT_TRUE(audio.play(audio.loadSound("soundFiles/other.mp3"), {.loops = -1}));  // not the menu's own
    game.driver.tap("walkthrough");
    game.driver.tap("play");
    // The tap merely asks for the change; this frame carries it out, and with it the menu's
    // clean-up.
    game.driver.frames(1);
    EXPECT_EQ(story.created, 1);
    EXPECT_EQ(game.state().currentScene, "");
    EXPECT_FALSE(game.engine().services().webView().isOpen());
    for (int channel = 1; channel <= engine::Audio::kChannels; ++channel)
        EXPECT_FALSE(audio.isPlaying(channel)) << channel;
}

TEST(MainMenu, DeviceClassDecidesBetweenExitAndGameCenter) {
    MenuGame desktop;
    desktop.startIn(game::kMainMenuScene);
    EXPECT_FALSE(desktop.find("gameCenter"));
    desktop.driver.tap("exit");
    // The engine just notes the wish to end, so the test's process goes on.
    EXPECT_TRUE(desktop.engine().exitRequested());

    // A phone and a tablet are both tried, as the two must count as the same class here.
    for (const char* model : {"iPhone 15", "iPad mini"}) {
        SCOPED_TRACE(model);
        MenuGame apple(device(model, "apple"));
        apple.startIn(game::kMainMenuScene);
        EXPECT_FALSE(apple.find("exit"));
        apple.driver.tap("gameCenter");
        EXPECT_EQ(apple.services().achievementViews, 1);
    }
}

// A browser's page has no program to end: the signpost stands as on the desktop, without its
// exit board.
TEST(MainMenu, InABrowserPageHasNoExitAndKeepsTheOtherBoardsInPlace) {
    MenuGame desktop;
    desktop.startIn(game::kMainMenuScene);
    engine::DeviceInfo info = device();
    // The single difference from the desktop: the model is the same, so a change in layout could
    // come from this flag alone.
    info.canEnd = false;
    MenuGame page(info);
    page.startIn(game::kMainMenuScene);
    // Shows that the desktop does have the board; without this, its absence on the page would mean
    // little.
    EXPECT_TRUE(desktop.find("exit"));
    EXPECT_FALSE(page.find("exit"));
    // The places are compared with the desktop's, not with fixed numbers, so this holds if the
    // layout itself is changed.
    for (const char* name : {"pole", "play", "howToPlay", "credits", "walkthrough", "soundButton"}) {
        SCOPED_TRACE(name);
        // find() gives null for an unknown name, and the next lines dereference the result.
        ASSERT_TRUE(page.find(name));
        EXPECT_FLOAT_EQ(page.find(name)->x, desktop.find(name)->x);
        EXPECT_FLOAT_EQ(page.find(name)->y, desktop.find(name)->y);
    }
}

// Where the controls stand, worked out by hand from the layout rules: 1280 by 800 at scale 1,
// and 960 by 640 at 0.75 with the signpost's foot 150 units past the bottom edge.
TEST(MainMenu, LaysTheSignpostAndTheCornersForEachDeviceClass) {
    struct Place {
        const char* name;
        float x, y;
    };
    struct Case {
        const char* model;
        std::vector<Place> places;
    };
    // Across, a distance is multiplied by 0.75: "facebook" is 55 from the right edge, then 41.25,
    // giving 960 - 41.25 = 918.75. The signpost's heights also move down by 40 + 150 * 0.75 =
    // 152.5, where 40 is 640 - 800 * 0.75. So "play" goes from 267 to 267 * 0.75 + 152.5 = 352.75.
    const Case cases[] = {
        {"Desktop",
         {{"pole", 180, 489.5f},
          {"play", 180, 267},
          {"howToPlay", 190, 405},
          {"credits", 190, 561.5f},
          {"exit", 190, 690.5f},
          {"facebook", 1225, 55},
          {"twitter", 1115, 55},
          {"buttonQuessa", 1217.5f, 725},
          {"soundButton", 1107.5f, 745},
          {"rateButton", 987.5f, 745},
          {"walkthrough", -1, 405}}},
        {"iPad mini",
         {{"pole", 135, 519.625f},
          {"play", 135, 352.75f},
          {"howToPlay", 145, 456.25f},
          {"credits", 145, 573.625f},
          {"facebook", 918.75f, 41.25f},
          {"twitter", 836.25f, 41.25f},
          {"buttonQuessa", 918.125f, 583.75f},
          {"gameCenter", 805.625f, 590.5f},
          {"soundButton", 734.375f, 598.75f},
          {"rateButton", 641.875f, 598.75f},
          {"walkthrough", -1, 342.1875f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // Both models get "apple" as the second argument, yet "exit" is expected on the desktop,
        // so the model decides about that board.
        MenuGame game(device(c.model, "apple"));
        game.startIn(game::kMainMenuScene);
        for (const Place& p : c.places) {
            SCOPED_TRACE(p.name);
            auto object = game.find(p.name);
            ASSERT_TRUE(object);
            // An x of -1 means not listed. It is used for "walkthrough", whose x depends on its
            // rotation and is worked out below.
            if (p.x >= 0) {
                EXPECT_NEAR(object->x, p.x, 1e-3);
            }
            EXPECT_NEAR(object->y, p.y, 1e-3);
        }
        auto walkthrough = game.find("walkthrough");
        EXPECT_EQ(walkthrough->rotation, -28);
        // Its turned picture touches the right edge.
        const float m = game.state().imageMultiplier;
        // acos(-1) is pi, so this turns 28 degrees into radians.
        const double turn = 28 * std::acos(-1.0) / 180;
        // A turned rectangle reaches (width * cos + height * sin) / 2 from its centre. For 368 by
        // 213 at 28 degrees that is about (324.9 + 100.0) / 2 = 212.5, so on the desktop the
        // centre is near 1280 - 212.5 = 1067.5.
        const double halfExtent = (368 * std::cos(turn) + 213 * std::sin(turn)) / 2 * m;
        EXPECT_NEAR(walkthrough->x + halfExtent, game.engine().contentWidth(), 1e-3);
        EXPECT_TRUE(game.find("topBorder"));
    }
}

// ---- How to play -------------------------------------------------------------------------

TEST(HowToPlay, EveryVisitCountsTheAchievementAndBackReturnsToTheMenu) {
    MenuGame game;
    StubScene::Log& menu = game.stub(game::kMainMenuScene);
    game.startIn(game::kHowToPlayScene);
    EXPECT_EQ(game.unlocks(Achievement::howToPlayIAP), 1);
    auto title = std::static_pointer_cast<engine::Text>(game.find("howToTitle"));
    auto body = std::static_pointer_cast<engine::Text>(game.find("howToText"));
    EXPECT_EQ(title->text(), "How to play");
    EXPECT_EQ(body->text(), "Touch things.");
    EXPECT_EQ(body->width, 500);  // the text wraps at the box's width
    // The body's y is its middle, so y less half the height is its top edge. That edge is tied to
    // the title, and a longer text therefore grows downwards instead of into the title.
    EXPECT_NEAR(body->y - body->height / 2, title->y + title->height, 1e-3);

    game.driver.tap("mainMenu");
    EXPECT_EQ(game.requested(), game::kMainMenuScene);
    // Together with the next wait this brackets the fade back to the menu between 450 and 550 ms.
    game.driver.wait(450);
    EXPECT_EQ(menu.entered, 0);
    game.driver.wait(100);
    EXPECT_EQ(menu.entered, 1);

    // Enters the page a second time in the same game, to show that the achievement is requested
    // again and that the back key leads to the same place as the button.
    game.engine().scenes().gotoScene(game::kHowToPlayScene);
    game.driver.frames(1);
    EXPECT_EQ(game.unlocks(Achievement::howToPlayIAP), 2);
    game.driver.key("back");
    EXPECT_EQ(game.requested(), game::kMainMenuScene);
}

// ---- Credits -----------------------------------------------------------------------------

TEST(Credits, MusicStartsASecondAfterEntryWithTheSoundOn) {
    MenuGame game;
    game.startIn(game::kCreditsScene);
    EXPECT_EQ(game.unlocks(Achievement::screenCreditsIAP), 1);
    // 980 ms and then 1020 ms: the start has to fall in the 40 ms around the full second.
    game.driver.wait(980);
    EXPECT_EQ(game.timesPlayed(kMenuMusic), 0);
    game.driver.wait(40);
    EXPECT_EQ(game.timesPlayed(kMenuMusic), 1);
    game.driver.wait(5000);
    EXPECT_EQ(game.timesPlayed(kMenuMusic), 1);  // one endless loop
}

TEST(Credits, NoMusicWithTheSoundOffOrWhenLeftWithinTheSecond) {
    MenuGame silent;
    silent.savedSettings(R"([true, false, "en", false])");
    silent.startIn(game::kCreditsScene);
    silent.driver.wait(2000);
    EXPECT_EQ(silent.timesPlayed(kMenuMusic), 0);
    // A negative y proves that the scroll ran, so it does not hang on the sound or on the music's
    // timer.
    EXPECT_LT(silent.find("creditsColumn")->y, 0);  // it scrolls all the same

    MenuGame left;
    // The real menu plays the same file on entry and would add to the count checked below.
    left.stub(game::kMainMenuScene);
    left.startIn(game::kCreditsScene);
    left.driver.wait(500);
    left.driver.tap("mainMenu");
    // Reaches far beyond the second after which the music was due, so a timer that outlived the
    // screen would be noticed.
    left.driver.wait(2000);
    EXPECT_EQ(left.timesPlayed(kMenuMusic), 0);
    EXPECT_EQ(left.saidCount("leak:"), 0);  // the credits stopped their scroll and timer themselves
}

TEST(Credits, ScrollsFiveUnitsAFrameAndStartsAgainFromBelowTheScreen) {
    MenuGame game;
    game.startIn(game::kCreditsScene);
    auto column = game.find("creditsColumn");
    const float h = game.engine().contentHeight();
    // The height really visible on the device, which is what the scroll uses for its restart; it
    // need not equal the content height.
    const float screenHeight = game.engine().letterbox().visibleContentRect().height;
    // The column starts at y = 0 with its first entry placed one content height down, so moving
    // the column alone brings the entries up from below.
    EXPECT_NEAR(game.find("producer")->contentBounds().y - column->y, h, 1e-3);  // the first entry, just below
    // Measured once, as scrolling shifts the bounds but does not change their height.
    const float columnHeight = column->contentBounds().height;

    float before = column->y;
    int restarts = 0;
    // If both heights together came to 1000, y would reach -1000 after 200 frames and -1005 after
    // 201, and be back at 0 after 202. The ten extra frames make room for this.
    const int frames = int((columnHeight + screenHeight) / 5) + 10;  // one round and a little
    for (int i = 0; i < frames; ++i) {
        game.driver.frames(1);
        // Foretells each step from the position before it. The comparison is strict, so a column
        // standing exactly at the limit moves once more before it restarts.
        if (before + columnHeight + screenHeight < 0) {
            ASSERT_EQ(column->y, 0) << "frame " << i;
            ++restarts;
        } else {
            // Whole steps of 5 are exact in a float, so plain equality is right here.
            ASSERT_EQ(column->y, before - 5) << "frame " << i;
        }
        before = column->y;
    }
    EXPECT_EQ(restarts, 1);
    // The button is not part of the column and so stays on the screen through the whole round.
    EXPECT_TRUE(game.find("mainMenu")->y > 0 && game.find("mainMenu")->y < h);  // the button stays
}

TEST(Credits, StandsStillOnceTheBackKeyHasSentThePlayerToTheMenu) {
    MenuGame game;
    game.startIn(game::kCreditsScene);
    game.driver.frames(10);
    auto column = game.find("creditsColumn");
    const float y = column->y;
    // Sets the signal by hand and changes no scene, which singles out the scroll's own check of
    // the state from its being stopped on leaving.
    game.state().currentScene = "mainMenu";
    game.driver.frames(10);
    EXPECT_EQ(column->y, y);
}

TEST(Credits, LinksOpenTheirPages) {
    MenuGame game;
    // Written before start-up, when the configuration is read. The addresses differ from one
    // another, so a link opening the wrong page is found.
    game.content("config.json",
                 R"({"facebookPageUrl": "https://example.com/fb", "creditsThanksUrl": "https://example.com/thanks",
                     "creditsMakerUrl": "https://example.com/maker"})");
    game.startIn(game::kCreditsScene);
    EXPECT_EQ(std::static_pointer_cast<engine::Text>(game.find("bySomeone"))->text(), "by the makers");
    // Five entries are touched but three pages open. "creditsThanks2" and "producer" take the tap
    // and do nothing, and they come last so that an extra page would stand at the end of the list.
    for (const char* link : {"creditsThanks1", "makerLogo", "textFollowUsFacebook", "creditsThanks2", "producer"})
        ASSERT_TRUE(game.driver.tap(link)) << link;
    EXPECT_EQ(game.services().openedUrls,
              (std::vector<std::string>{"https://example.com/thanks", "https://example.com/maker",
                                        "https://example.com/fb"}));
}

TEST(Credits, EveryVisitSendsTheAchievementAgain) {
    MenuGame game;
    game.startIn(game::kCreditsScene);
    // Counts from 2 because startIn() was the first visit.
    for (int visit = 2; visit <= 3; ++visit) {
        // Asks for the scene that is already showing; this has to enter it anew and not be passed
        // over.
        game.engine().scenes().gotoScene(game::kCreditsScene);
        game.driver.frames(1);
    }
    EXPECT_EQ(game.unlocks(Achievement::screenCreditsIAP), 3);
}

}  // namespace
}  // namespace gametest
