// Level 14 played from the bundle its loader hands over: the ruby set into its socket on
// both content areas, the hint that gives nothing, a drop beside the socket that says so
// while the clock runs on, and the time running out with the retry through the loader.
#include "game/levels/adventureLevel.hpp"
#include "game/state/stringTable.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

// Each test builds its own Level14Game, which fills the string table, stubs the flight scene and
// enters the level. The tests then drive it with drops, taps and waits in game time, and read back
// the inventory, the saved level, the scene requests and the log. The waits add up, because the
// clock starts counting kSlideMs after entry and later checks depend on how much of its time is
// already gone.
constexpr const char* kLevel14 = "scripts.levels.level14";
constexpr double kSlideMs = 1000;
constexpr double kClockMs = 10000;
// The hand starts on frame 1 and moves on every 10000 / 14, about 714 ms, so it reaches frame 14
// after 13 moves, at about 9286 ms. The time is up there, not at the full 10000 ms.
constexpr double kLastStepMs = kClockMs * 13 / 14;  // the hand's 14th step: the time is up

constexpr const char* kRubyStrings = R"({
  "mainMenu": "Main Menu", "soundOn": "Sound On", "soundOff": "Sound Off", "exit": "Exit",
  "retryLevel": "Try Again",
  "rubyWrong": "Not there.", "rubyWrongText": "Where is its socket?"
})";

struct Level14Game : LevelGame {
    // The translation file has to be in place before loadAll reads it, and the language chosen
    // before the level is entered. The flight stub also goes in first, so that the way out finds a
    // scene to enter.
    explicit Level14Game(const std::string& model = "Desktop") : LevelGame(model) {
        content("translations/english.txt", kRubyStrings);
        context().strings.loadAll(engine().platform().files);
        context().strings.selectLanguage(game::kEnglish);
        flight = &stub(game::kSnowyFlyingScene);
        enterLevel(14);
    }
    engine::Sprite& sprite(const std::string& name) { return static_cast<engine::Sprite&>(*find(name)); }
    std::string caption(const std::string& name) { return static_cast<engine::Text&>(*find(name)).text(); }

    gametest::StubScene::Log* flight = nullptr;
};

TEST(Level14Way, TheRubySetIntoItsSocketFliesOnOverTheSnow) {
    for (const char* model : {"Desktop", "iPhone", "iPad mini"}) {
        SCOPED_TRACE(model);
        Level14Game game(model);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel14);
        EXPECT_FALSE(game.engine().touch().isMultitouch());
        EXPECT_EQ(game.inventory(), "rubyIcon");
        EXPECT_TRUE(game.isVisible("rubyIcon"));
        EXPECT_TRUE(game.isVisible("clock"));
        EXPECT_FALSE(game.isVisible("rubyPlaced"));
        game.driver.wait(kSlideMs + 1000);

        game.drop("rubyIcon", "rubyArea");
        EXPECT_TRUE(game.isVisible("rubyPlaced"));
        EXPECT_FALSE(game.isVisible("rubyArea"));
        // The new level, its saved copy and the scene request are checked straight after the drop,
        // with no wait between: progress is kept before the fade has run.
        EXPECT_EQ(game.state().currentLevel, 15);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "15");
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kSnowyFlyingScene);
        game.driver.wait(1500);
        EXPECT_EQ(game.flight->entered, 0);  // the 2000 ms fade
        game.driver.wait(200);
        EXPECT_EQ(game.flight->entered, 1);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(Level14Hint, GivesNothingAndStaysReady) {
    Level14Game game;
    // Both taps go to the same game, the first at once and the second about four seconds later, so
    // the second also shows that the first did not use the hint up.
    for (double at : {0.0, kSlideMs + 3000}) {
        game.driver.wait(at);
        game.driver.tap("hintButton");
        game.driver.wait(100);
        EXPECT_EQ(game.sprite("hintButton").frame(), 1);
        EXPECT_FALSE(game.find("hintCircle"));
    }
}

TEST(Level14WrongDrop, SaysWhyAndReturnsTheRubyWhileTheClockRunsOn) {
    Level14Game game;
    game.driver.wait(kSlideMs + 1500);
    // By now the clock has run 1500 ms, two moves of 714 ms, so the hand should be on frame 3. The
    // 1000 ms waited below is longer than one move, which makes a higher frame certain if the
    // clock did not stop.
    const int stepBefore = game.sprite("clockHand").frame();
    const engine::Vec2 place{game.find("rubyIcon")->x, game.find("rubyIcon")->y};
    const engine::Vec2 socket = engine::TestDriver::centreOf(*game.find("rubyArea"));

    // Sixty units to the right of the centre has to lie outside what the socket accepts; a wider
    // socket would turn this into a correct drop.
    game.dropAt("rubyIcon", {socket.x + 60, socket.y});
    EXPECT_EQ(game.caption("textCaption"), "Not there.");
    EXPECT_EQ(game.caption("interactionCaption"), "Where is its socket?");
    EXPECT_EQ(game.inventory(), "rubyIcon");
    EXPECT_FLOAT_EQ(game.find("rubyIcon")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("rubyIcon")->y, place.y);
    EXPECT_TRUE(game.isVisible("rubyArea"));
    EXPECT_FALSE(game.isVisible("rubyPlaced"));
    EXPECT_EQ(game.state().currentLevel, 14);

    game.driver.wait(1000);
    EXPECT_GT(game.sprite("clockHand").frame(), stepBefore);

    // It still fits the socket afterwards.
    game.drop("rubyIcon", "rubyArea");
    EXPECT_EQ(game.state().currentLevel, 15);
}

TEST(Level14TimeOut, LeavesOnlyRetryWhichStartsTheRoomAfresh) {
    Level14Game game;
    // The overlay is due about 10286 ms after entry. This wait ends 100 ms before that and the
    // next one 100 ms after, so a clock that is a single step off fails on one side.
    game.driver.wait(kSlideMs + kLastStepMs - 100);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.driver.wait(200);
    ASSERT_TRUE(game.find("timeOutOverlay"));
    game.driver.wait(100);
    EXPECT_TRUE(game.isVisible("buttonEndRestart"));
    EXPECT_TRUE(game.isVisible("buttonMainMenu"));
    EXPECT_TRUE(game.isVisible("buttonExit"));

    // The overlay holds the ruby back from the socket.
    game.drop("rubyIcon", "rubyArea");
    EXPECT_EQ(game.state().currentLevel, 14);
    EXPECT_FALSE(game.isVisible("rubyPlaced"));

    game.driver.tap("buttonEndRestart");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    game.driver.wait(900);
    EXPECT_EQ(game.loader->entered, 0);  // the 1000 ms fade
    game.driver.wait(200);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.saidCount("leak:"), 0);

    // What the loader hands over next is the room as it began, clock included.
    game.enterLevel(14);
    EXPECT_EQ(game.inventory(), "rubyIcon");
    EXPECT_FALSE(game.find("timeOutOverlay"));
    EXPECT_FLOAT_EQ(game.find("menuLayer")->alpha, 0);
    game.driver.wait(kSlideMs + 1000);
    // One second of clock time holds one move of 714 ms, from frame 1 to 2. A hand that kept its
    // place from the first run would stand further on.
    EXPECT_EQ(game.sprite("clockHand").frame(), 2);
    game.drop("rubyIcon", "rubyArea");
    EXPECT_EQ(game.state().currentLevel, 15);
}

TEST(Level14Leaving, TheMenuOrTheBackKeyReleasesEverything) {
    for (bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "main menu" : "back key");
        Level14Game game;
        game.driver.wait(kSlideMs + 500);
        if (byMenu) {
            game.driver.tap("menuButton");
            game.driver.wait(100);
            game.driver.tap("buttonMainMenu");
        } else {
            game.driver.key("back");
        }
        // Twelve seconds go well past the moment the time would have run out, so a clock still
        // alive after leaving would have had its chance to act.
        game.driver.wait(kClockMs + 2000);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_EQ(game.state().currentLevel, 14);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
