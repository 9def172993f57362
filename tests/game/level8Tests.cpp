// Level 8 played from the bundle its loader hands over: the globe's close-up at its own size
// on both content areas, its two delays running on through the level menu to hidden-object
// level 9 and standing still while the game is suspended, and cancelled, with the clouds, by every way out of the
// level.
#include <string>

#include "engine/particles.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

struct Level8Game : LevelGame {
    explicit Level8Game(const std::string& model = "Desktop") : LevelGame(model) {
        hiddenObjectsLoader = &stub(game::kLoadHiddenObjectsLevelScene);
        enterLevel(8);
    }
    std::shared_ptr<engine::ParticleEmitter> clouds() {
        return std::static_pointer_cast<engine::ParticleEmitter>(find("E1"));
    }

    gametest::StubScene::Log* hiddenObjectsLoader = nullptr;
};

TEST(Level8Globe, TheCloseUpHasItsOwnSizeOnBothContentAreas) {
    struct Case {
        const char* model;
        float width;
        float height;
    };
    for (const Case& c : {Case{"Desktop", 826, 545}, Case{"iPhone", 826 * 0.75f, 545 * 0.75f}}) {
        SCOPED_TRACE(c.model);
        Level8Game game(c.model);
        game.open("kure");
        auto closeUp = game.find("popup1");
        EXPECT_TRUE(game.isVisible("popup1"));
        EXPECT_FLOAT_EQ(closeUp->width, c.width);
        EXPECT_FLOAT_EQ(closeUp->height, c.height);
    }
}

TEST(Level8Globe, TheDelaysRunOnThroughTheMenuToHiddenObjectLevel9) {
    Level8Game game;
    game.open("kure");
    game.closePopup();  // the shade does not close this one
    EXPECT_TRUE(game.isVisible("popup1"));
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 1);

    game.driver.tap("menuButton");
    game.driver.wait(9600);
    ASSERT_FLOAT_EQ(game.find("menuLayer")->alpha, 1);
    EXPECT_FALSE(game.clouds()->isRunning());
    game.driver.wait(300);  // 10 s from the touch have passed
    EXPECT_TRUE(game.clouds()->isRunning());
    EXPECT_TRUE(game.clouds()->isEffectivelyVisible());
    // The clouds pour out over the close-up, not from behind it.
    const auto& popups = static_cast<engine::Group&>(*game.find("popupLayer")).children();
    EXPECT_EQ(popups.back(), game.clouds());

    game.driver.wait(4800);
    EXPECT_EQ(game.state().currentLevel, 8);
    game.driver.wait(200);  // and 5 s from the clouds' start
    EXPECT_EQ(game.state().currentLevel, 9);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "9");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadHiddenObjectsLevelScene);
    game.driver.wait(2100);  // the chain's fade
    EXPECT_EQ(game.hiddenObjectsLoader->entered, 1);
    EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

// Put away between the globe's touch and the clouds, the level waits for the player: the
// ten seconds and then the five go on from where they stood once the game is back.
TEST(Level8Globe, TheDelaysStandStillWhileTheGameIsSuspended) {
    Level8Game game;
    game.open("kure");
    game.closePopup();
    game.driver.wait(5000);
    game.driver.suspend();
    game.driver.wait(60000);
    game.driver.resume();
    EXPECT_FALSE(game.clouds()->isRunning());
    EXPECT_EQ(game.state().currentLevel, 8);

    game.driver.wait(4500);
    EXPECT_FALSE(game.clouds()->isRunning());
    game.driver.wait(500);  // 10 s of play from the touch
    EXPECT_TRUE(game.clouds()->isRunning());

    game.driver.suspend();
    game.driver.wait(60000);
    game.driver.resume();
    EXPECT_EQ(game.state().currentLevel, 8);
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
    game.driver.wait(4700);
    EXPECT_EQ(game.state().currentLevel, 8);
    game.driver.wait(500);
    EXPECT_EQ(game.state().currentLevel, 9);
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadHiddenObjectsLevelScene);
}

TEST(Level8Leaving, EveryRoadOutCancelsTheDelaysAndTheClouds) {
    struct Road {
        const char* name;
        double afterMs;  // from the touch on the globe
        void (*leave)(Level8Game&);
    };
    auto backKey = [](Level8Game& g) { g.driver.key("back"); };
    auto mainMenuButton = [](Level8Game& g) {
        g.driver.tap("menuButton");
        g.driver.wait(100);
        g.driver.tap("buttonMainMenu");
    };
    const Road roads[] = {
        {"back key before the clouds", 5000, backKey},
        {"back key during the clouds", 12000, backKey},
        {"main menu button before the clouds", 9800, mainMenuButton},
        {"main menu button during the clouds", 14000, mainMenuButton},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level8Game game;
        game.open("kure");
        game.driver.wait(road.afterMs - 100);
        engine::Ref<engine::ParticleEmitter> clouds = game.clouds();
        road.leave(game);
        game.driver.frames(1);
        ASSERT_FALSE(clouds.expired());  // the level's view fades out
        EXPECT_FALSE(clouds.lock()->isRunning());
        game.driver.wait(20000);
        EXPECT_TRUE(clouds.expired());
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_EQ(game.state().currentLevel, 8);
        EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
        EXPECT_EQ(game.hiddenObjectsLoader->created, 0);
        EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
