// The adventure level frame: the in-level menu by device and level, the hint with its
// cool-down and the menu that freezes it, the fall-back of the hint to a popup area, the
// multi-touch rule, and the countdown of the timed levels with its time-out overlay. The
// frame is played in level 1 and in a test level that adds nothing but what a case needs.
#include <functional>

#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

using game::AdventureLevel;
using game::CountdownDef;
using game::LevelFrameDef;

constexpr const char* kTestLevel = "test.adventureLevel";

// A level that builds only what its case asks for and notes the clock's steps.
class TestLevel : public AdventureLevel {
public:
    TestLevel(const game::LevelParts& parts, LevelFrameDef def, std::function<void(TestLevel&)> build,
              std::vector<int>& steps)
        : AdventureLevel(parts, std::move(def)), m_build(std::move(build)), m_steps(steps) {}

    using AdventureLevel::addHintTarget;
    using AdventureLevel::layers;
    using AdventureLevel::markPopupArea;
    using AdventureLevel::object;
    using AdventureLevel::popupPicture;
    using AdventureLevel::put;

private:
    void buildLevel() override {
        if (m_build) m_build(*this);
    }
    void countdownStep(int step) override { m_steps.push_back(step); }

    std::function<void(TestLevel&)> m_build;
    std::vector<int>& m_steps;
};

struct FrameGame : LevelGame {
    explicit FrameGame(const std::string& model = "Desktop") : LevelGame(model) {}
    explicit FrameGame(engine::DeviceInfo info) : LevelGame(std::move(info)) {}

    // Enters the test level with the frame `def` on the bundle of the level it names.
    void enterTestLevel(LevelFrameDef def, std::function<void(TestLevel&)> build = {}) {
        engine().scenes().registerScene(kTestLevel, [this, def, build] {
            return std::make_unique<TestLevel>(parts(), def, build, steps);
        });
        enter(kTestLevel, def.level);
    }
    engine::Sprite& sprite(const std::string& name) { return static_cast<engine::Sprite&>(*find(name)); }
    engine::Button& button(const std::string& name) { return static_cast<engine::Button&>(*find(name)); }
    float menuAlpha() { return find("menuLayer")->alpha; }
    void openMenu() {
        driver.tap("menuButton");
        driver.wait(100);
    }
    void closeMenu() {
        driver.tapAt({5, 5});  // the shade, beside the menu's background
        driver.wait(100);
    }
    int hintCircles() {
        int count = 0;
        for (const auto& child : static_cast<engine::Group&>(*find("hintLayer")).children())
            count += child->name == "hintCircle";
        return count;
    }

    std::vector<int> steps;
};

// A timed level of 14 seconds: one step of the hand a second.
LevelFrameDef timedFrame(bool multitouch = true) {
    return {.level = 6,
            .switchesMultitouchOn = multitouch,
            .countdown = CountdownDef{.timeMs = 14000, .slideMs = 1500, .retryFadeMs = 2000}};
}

// A browser's page has no program to end: the level's menu keeps its other buttons.
TEST(AdventureLevelMenu, InABrowserPageHasNoExitButton) {
    engine::DeviceInfo info = gametest::device();
    info.canEnd = false;
    FrameGame game(info);
    game.enterLevel(1);
    game.driver.tap("menuButton");
    game.driver.wait(100);
    EXPECT_TRUE(game.isVisible("buttonMainMenu"));
    EXPECT_TRUE(game.isVisible("buttonSound"));
    EXPECT_FALSE(game.isVisible("buttonExit"));
}

TEST(AdventureLevelMenu, OpensOverTheLevelWithTheButtonsOfTheDevice) {
    struct Case {
        const char* model;
        bool hasExit;
    };
    for (const Case& c : {Case{"Desktop", true}, Case{"iPhone12,1", false}}) {
        SCOPED_TRACE(c.model);
        FrameGame game(c.model);
        game.enterLevel(1);
        EXPECT_FLOAT_EQ(game.menuAlpha(), 0);
        game.driver.tap("menuButton");
        game.driver.frames(1);
        EXPECT_GT(game.menuAlpha(), 0);
        EXPECT_LT(game.menuAlpha(), 1);
        game.driver.wait(50);
        EXPECT_FLOAT_EQ(game.menuAlpha(), 1);

        EXPECT_TRUE(game.isVisible("buttonMainMenu"));
        EXPECT_EQ(game.button("buttonMainMenu").label(), "Main Menu");
        EXPECT_EQ(game.button("buttonSound").label(), "Sound On");
        EXPECT_EQ(game.isVisible("buttonExit"), c.hasExit);
        EXPECT_TRUE(game.isVisible("twitter"));
        EXPECT_TRUE(game.isVisible("facebook"));
        // Level 1 keeps its menu labels at 30 on every device.
        EXPECT_FLOAT_EQ(game.button("buttonMainMenu").labelText().def().fontSize, 30);
        const float im = game.state().imageMultiplier;
        EXPECT_FLOAT_EQ(game.find("buttonSound")->y - game.find("buttonMainMenu")->y, 111 * im + 5);

        game.driver.tap("buttonSound");
        EXPECT_EQ(game.button("buttonSound").label(), "Sound Off");
        EXPECT_FALSE(game.state().isSoundOn);

        game.closeMenu();
        EXPECT_FLOAT_EQ(game.menuAlpha(), 0);
        EXPECT_FALSE(game.isVisible("buttonMainMenu"));
    }
}

TEST(AdventureLevelMenu, MainMenuLeavesWithTheLevelsFade) {
    FrameGame game;
    game.enterLevel(1);
    game.openMenu();
    game.driver.tap("buttonMainMenu");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kMainMenuScene);
    game.driver.wait(1900);
    EXPECT_EQ(game.menu->entered, 0);
    game.driver.wait(200);
    EXPECT_EQ(game.menu->entered, 1);
    EXPECT_EQ(game.state().currentLevel, 1);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(AdventureLevelHint, OneHintACoolDownThatTheOpenMenuHolds) {
    FrameGame game;
    game.enterLevel(1);
    auto& hint = game.sprite("hintButton");
    EXPECT_EQ(hint.frame(), 1);
    game.driver.tap("hintButton");
    EXPECT_EQ(game.hintCircles(), 1);
    EXPECT_EQ(hint.frame(), 2);
    game.driver.tap("hintButton");
    EXPECT_EQ(game.hintCircles(), 1);

    game.driver.wait(3800);
    EXPECT_EQ(hint.frame(), 3);
    game.openMenu();
    game.driver.wait(20000);
    EXPECT_EQ(hint.frame(), 3);
    game.closeMenu();
    game.driver.wait(3750);
    EXPECT_EQ(hint.frame(), 4);

    // Frames 2 to 16 at 3750 ms each, less what has run: then ready again.
    game.driver.wait(15 * 3750 - 3750 * 2 + 500);
    EXPECT_EQ(hint.frame(), 1);
    game.openMenu();
    game.closeMenu();
    game.driver.wait(5000);
    EXPECT_EQ(hint.frame(), 1);  // the menu does not restart an ended cool-down
    game.driver.tap("hintButton");
    EXPECT_EQ(game.hintCircles(), 2);
}

// A level that names an object or a close-up its record lacks still plays, with a hidden
// stand-in and one console line each, and the line counts as a fault that fails tests.
TEST(AdventureLevelData, AMissingObjectOrCloseUpGetsAStandInAndIsAFault) {
    FrameGame game;
    std::shared_ptr<game::LevelObject> missing;
    game.enterTestLevel({.level = 1}, [&](TestLevel& level) {
        missing = level.object("lanternCase");
        level.put(missing, *level.layers().roomLayer, true);
        level.popupPicture("popup9");
    });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->id, "lanternCase");
    EXPECT_TRUE(game.find("lanternCase"));
    EXPECT_EQ(game.log.faultCount(), 2);
    EXPECT_EQ(game.saidCount("no object \"lanternCase\""), 1);
    EXPECT_EQ(game.saidCount("no popup picture \"popup9\""), 1);
    game.driver.tap("hintButton");  // the level goes on
    game.expectedFaults = 2;
}

TEST(AdventureLevelHint, FallsBackToThePopupAreaWhenEverythingElseIsTaken) {
    FrameGame game;
    std::shared_ptr<game::LevelObject> area;
    game.enterTestLevel({.level = 1}, [&](TestLevel& level) {
        for (const char* id : {"pil", "sopa"}) {
            auto o = level.object(id);
            level.put(o, *level.layers().interfaceLayer, true);
            o->isInventoryObject = true;
            level.addHintTarget(o);
        }
        area = level.object("kolakutusu");
        level.put(area, *level.layers().roomLayer, true);
        level.markPopupArea(*area, {});
        level.addHintTarget(area);
    });
    for (int press = 0; press < 3; ++press) {  // whatever the second's draw
        game.driver.tap("hintButton");
        auto circle = game.find("hintCircle");
        ASSERT_TRUE(circle);
        EXPECT_FLOAT_EQ(circle->x, area->view->x);
        EXPECT_FLOAT_EQ(circle->y, area->view->y);
        game.driver.wait(60000);
    }
}

TEST(AdventureLevelMultitouch, IsSwitchedOnByLevelsThatPinchAndStaysOn) {
    FrameGame game;
    game.enterTestLevel(timedFrame(false));  // a timed level that pans with one finger only
    EXPECT_FALSE(game.engine().touch().isMultitouch());
    game.enterLevel(1);
    EXPECT_TRUE(game.engine().touch().isMultitouch());
    game.enterTestLevel(timedFrame(false));
    EXPECT_TRUE(game.engine().touch().isMultitouch());
}

TEST(AdventureLevelCountdown, TheClockSlidesInAndStandsStillWhileTheMenuIsOpen) {
    FrameGame game;
    game.enterTestLevel(timedFrame());
    auto clock = game.find("clock");
    auto& hand = game.sprite("clockHand");
    EXPECT_FLOAT_EQ(clock->y, -126);
    game.driver.wait(1500);
    EXPECT_FLOAT_EQ(clock->y, 126);
    EXPECT_FLOAT_EQ(hand.y, 197);
    EXPECT_EQ(hand.frame(), 1);

    game.driver.wait(2100);
    EXPECT_EQ(hand.frame(), 3);
    game.openMenu();
    game.driver.wait(30000);
    EXPECT_EQ(hand.frame(), 3);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.closeMenu();
    game.driver.wait(1000);
    EXPECT_EQ(hand.frame(), 4);
    EXPECT_EQ(game.steps, (std::vector<int>{2, 3, 4}));

    // Left with the back key, the clock reaches the level no more while its view fades.
    game.driver.key("back");
    game.driver.wait(5000);
    EXPECT_EQ(game.steps, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(AdventureLevelCountdown, AtStep14TheOverlayOffersRetryMainMenuAndExit) {
    struct Case {
        const char* model;
        bool hasExit;
    };
    for (const Case& c : {Case{"Desktop", true}, Case{"iPad13,1", false}}) {
        SCOPED_TRACE(c.model);
        FrameGame game(c.model);
        game.enterTestLevel(timedFrame());
        game.driver.wait(1500 + 12900);
        EXPECT_FALSE(game.find("timeOutOverlay"));
        game.driver.wait(200);
        EXPECT_EQ(game.sprite("clockHand").frame(), 14);
        ASSERT_TRUE(game.find("timeOutOverlay"));
        game.driver.wait(100);
        EXPECT_FLOAT_EQ(game.menuAlpha(), 1);
        EXPECT_TRUE(game.isVisible("buttonEndRestart"));
        EXPECT_EQ(game.button("buttonEndRestart").label(), "Try Again");
        EXPECT_TRUE(game.isVisible("buttonMainMenu"));
        EXPECT_EQ(game.isVisible("buttonExit"), c.hasExit);
        EXPECT_FALSE(game.isVisible("buttonSound"));
        const float im = game.state().imageMultiplier;
        EXPECT_FLOAT_EQ(game.button("buttonMainMenu").labelText().def().fontSize, 30 * im);
        EXPECT_FLOAT_EQ(game.find("buttonEndRestart")->y, game.engine().contentHeight() / 2 - 111 * im);

        // The overlay cannot be dismissed, and the clock stays at its end.
        game.closeMenu();
        game.driver.wait(5000);
        EXPECT_FLOAT_EQ(game.menuAlpha(), 1);
        EXPECT_EQ(game.sprite("clockHand").frame(), 14);

        game.driver.tap("buttonEndRestart");
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
        game.driver.wait(1900);
        EXPECT_EQ(game.loader->entered, 0);
        game.driver.wait(200);
        EXPECT_EQ(game.loader->entered, 1);
        EXPECT_EQ(game.state().currentLevel, 6);
        EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
