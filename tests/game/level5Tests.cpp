// Level 5 played from the bundle its loader hands over: where the hint points before and
// after the picture in the cabinet has opened the way, and the passable door leaving on the
// first moment of a touch.
#include "game/chain/sceneKeys.hpp"
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

struct Level5Game : LevelGame {
    Level5Game() { enterLevel(5); }

    // The cabinet opened, its picture touched, the close-up shut again.
    void openTheWay() {
        open("dolapArea");
        driver.tap("tuzluk");
        closePopup();
    }
};

TEST(Level5Hint, PointsAtTheCabinetUntilThePassableDoorIsShownThenAtWhatWasPicked) {
    struct Case {
        const char* label;
        bool wayOpen;
        int pick;  // 1: the passable door, 2: the cabinet
        const char* pointsAt;
    };
    const Case cases[] = {
        // The hidden door is passed over for the first visible target, the cabinet.
        {"the hidden door picked at the start", false, 1, "dolapArea"},
        {"the cabinet picked at the start", false, 2, "dolapArea"},
        {"the door picked once it is passable", true, 1, "doorActiveArea"},
        // The cabinet is gone from the room, yet a popup area stays a target.
        {"the vanished cabinet picked", true, 2, "dolapArea"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Level5Game game;
        if (c.wayOpen) game.openTheWay();
        ASSERT_EQ(game.isVisible("doorActiveArea"), c.wayOpen);
        ASSERT_EQ(game.isVisible("dolapArea"), !c.wayOpen);

        game.waitForSecondDrawing(c.pick, 2);
        game.driver.tap("hintButton");
        auto circle = game.find("hintCircle");
        ASSERT_TRUE(circle);
        auto target = game.find(c.pointsAt);
        EXPECT_FLOAT_EQ(circle->x, target->x);
        EXPECT_FLOAT_EQ(circle->y, target->y);
    }
}

TEST(Level5Door, ThePassableDoorLeavesAsSoonAsATouchBeginsOnIt) {
    Level5Game game;
    game.openTheWay();
    EXPECT_FALSE(game.isVisible("tuzluk"));
    EXPECT_TRUE(game.find("popup2")->isVisible);  // in the shut close-up layer
    EXPECT_EQ(game.state().currentLevel, 5);

    game.driver.touch(engine::TouchEvent::Phase::began, engine::TestDriver::kMouseId, {750, 370});
    EXPECT_EQ(game.state().currentLevel, 6);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "6");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kStorySceneBeforeFireScene);
    game.driver.touch(engine::TouchEvent::Phase::ended, engine::TestDriver::kMouseId, {750, 370});
    game.driver.wait(2500);
    EXPECT_EQ(game.engine().scenes().currentKey(), game::kStorySceneBeforeFireScene);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

}  // namespace
}  // namespace leveltest
