// The adventure engine as a player meets it, on the real rooms of levels 1 and 6: the room
// pans only as far as its picture reaches, a pinch zooms wherever the second finger lands,
// the inventory row stays one row through takes and combinations, a drag held while the menu
// or the time-out overlay opens drops nothing, the hint circles only what is still in the
// room, a drop on an open close-up stays on the close-up, and the plank over the door answers
// its own touches.
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

constexpr Vec2 kBareWall{640, 300};  // nothing of the cellar lies here
constexpr const char* kDoorSound = "soundFiles/funeral.mp3";
constexpr const char* kPlankSound = "soundFiles/13.mp3";

struct Cellar : LevelGame {
    Cellar() { enterLevel(1); }

    std::shared_ptr<engine::DisplayObject> room() { return find("roomLayer"); }
    game::AdventureLevel& level() { return *static_cast<game::AdventureLevel*>(engine().scenes().current()); }
    // Every item of the row, each on the first one's centre line, and that line 10 units
    // above the content's bottom.
    void expectOneRow(const std::string& when) {
        SCOPED_TRACE(when);
        const auto& list = toolkit().inventoryList;
        ASSERT_FALSE(list.empty());
        const engine::DisplayObject& first = *list.front().lock()->view;
        EXPECT_FLOAT_EQ(first.y, engine().contentHeight() - first.height / 2 - 10);
        for (const auto& ref : list) {
            auto item = ref.lock();
            EXPECT_FLOAT_EQ(item->view->y, first.y) << item->id;
        }
    }
};

TEST(PlayingThePan, AtScaleOneASidewaysDragLeavesTheRoomWhereItIs) {
    Cellar game;
    for (float dx : {-300.0f, 300.0f}) {
        game.driver.dragBetween(kBareWall, {kBareWall.x + dx, kBareWall.y - 40});
        EXPECT_FLOAT_EQ(game.room()->x, 0) << "dragged by " << dx;
        EXPECT_FLOAT_EQ(game.room()->y, -40) << "dragged by " << dx;
        game.driver.dragBetween(kBareWall, {kBareWall.x, kBareWall.y + 40});
    }
}

TEST(PlayingThePan, AtScaleTwoTheRoomsEdgesStayOutsideTheScreen) {
    Cellar game;
    game.driver.pinch(kBareWall, 100, 300);
    ASSERT_FLOAT_EQ(game.room()->xScale, 2);
    const Vec2 corners[] = {{-2000, -2000}, {2000, -2000}, {-2000, 2000}, {2000, 2000}};
    for (Vec2 far : corners) {
        SCOPED_TRACE("dragged towards " + std::to_string(int(far.x)) + "," + std::to_string(int(far.y)));
        // From a spot of the wall wherever the room now stands.
        const Vec2 from = game.find("scene1")->localToContent({0, -250});
        game.driver.dragBetween(from, {from.x + far.x, from.y + far.y});
        const engine::Rect shown = game.find("scene1")->contentBounds();
        EXPECT_LE(shown.x, 0);
        EXPECT_GE(shown.right(), 1280);
        EXPECT_LE(shown.y, 0);
        EXPECT_GE(shown.bottom(), 720);
        EXPECT_TRUE(shown.x == 0 || shown.right() == 1280) << "pushed against one side";
    }
}

TEST(PlayingThePinch, TheSecondFingerZoomsWhereverItLands) {
    struct Case {
        const char* name;
        Vec2 second;
    };
    const Case cases[] = {
        {"the plank on the door", {1188, 450}},
        {"the door beside the plank", {1185, 300}},
        {"the inventory bar", {900, 760}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cellar game;
        game.driver.touch(Phase::began, 1, kBareWall);
        game.driver.touch(Phase::began, 2, c.second);
        game.driver.frames(1);
        // The fingers spread to twice their distance: the room is at twice its size.
        const Vec2 further{2 * c.second.x - kBareWall.x, 2 * c.second.y - kBareWall.y};
        game.driver.touch(Phase::moved, 2, further);
        game.driver.touch(Phase::ended, 2, further);
        game.driver.touch(Phase::ended, 1, kBareWall);
        game.driver.frames(1);
        EXPECT_FLOAT_EQ(game.room()->xScale, 2);
        EXPECT_EQ(game.played(kDoorSound), 0);
        EXPECT_EQ(game.played(kPlankSound), 0);
        // Over: the next touch finds the plank again.
        game.driver.tap("tahta");
        EXPECT_EQ(game.played(kPlankSound), 1);
    }
}

TEST(PlayingTheRow, EveryItemLiesOnTheRowAfterEachTakeAndCombination) {
    Cellar game;
    game.liftRoom();
    game.open("popupPile");
    game.take("fener");
    game.take("bicak");
    game.closePopup();
    game.take("sopa");
    game.expectOneRow("three taken");
    // The lantern onto the battery that still lies in the room: the torch takes the
    // lantern's place, coming from the battery's height.
    game.drop("fener", "pil");
    ASSERT_EQ(game.inventory(), "torchlightIcon,bicak,sopa");
    game.expectOneRow("combined with a partner in the room");
    game.drop("bicak", "kanca");
    ASSERT_EQ(game.inventory(), "torchlightIcon,sopa,kanca");
    game.expectOneRow("the hook freed");
    game.drop("kanca", "sopa");
    ASSERT_EQ(game.inventory(), "torchlightIcon,hookstickIcon");
    game.expectOneRow("combined in the row");
}

TEST(PlayingTheRow, ATakeWithASecondFingerDuringADragKeepsTheRow) {
    Cellar game;
    game.liftRoom();
    game.take("sopa");
    const Vec2 slot{game.find("sopa")->x, game.find("sopa")->y};
    game.driver.touch(Phase::began, 1, slot);
    game.driver.touch(Phase::moved, 1, {640, 300});
    game.driver.tapAt(game.find("pil")->localToContent({0, 0}));  // the mouse is the second finger
    game.driver.wait(300);
    game.driver.touch(Phase::ended, 1, {640, 300});
    game.driver.wait(300);
    ASSERT_EQ(game.inventory(), "sopa,pil");
    game.expectOneRow("after the release");
}

TEST(PlayingOverlays, ADragHeldWhileTheMenuOpensDropsNothing) {
    Cellar game;
    game.liftRoom();
    game.open("popupPile");
    game.take("fener");
    game.closePopup();
    const Vec2 slot{game.find("fener")->x, game.find("fener")->y};
    const Vec2 battery = game.find("pil")->localToContent({0, 0});
    game.driver.touch(Phase::began, 1, slot);
    game.driver.touch(Phase::moved, 1, battery);
    game.driver.tap("menuButton");
    game.driver.wait(100);
    ASSERT_FLOAT_EQ(game.find("menuLayer")->alpha, 1);
    game.driver.touch(Phase::ended, 1, battery);
    game.driver.wait(400);
    ASSERT_EQ(game.inventory(), "fener");
    EXPECT_TRUE(game.isVisible("pil"));
    EXPECT_FLOAT_EQ(game.find("menuLayer")->alpha, 1) << "the release did not close the menu";
    EXPECT_FLOAT_EQ(game.find("fener")->x, slot.x);
    EXPECT_FLOAT_EQ(game.find("fener")->y, slot.y);
    EXPECT_FLOAT_EQ(game.find("fener")->xScale, 1);
}

TEST(PlayingOverlays, AKeyHeldOnTheDoorWhileTheClockRunsOutOpensNothing) {
    LevelGame game;
    game.waitForSecondDrawing(1, 4);  // the key in the cabinet
    game.enterLevel(6);
    game.open("cabinetArea");
    game.take("anahtar");
    game.closePopup();
    game.driver.touch(Phase::began, 1, {game.find("anahtar")->x, game.find("anahtar")->y});
    game.driver.touch(Phase::moved, 1, game.find("doorArea")->localToContent({0, 0}));
    game.driver.wait(45000);
    ASSERT_TRUE(game.isVisible("timeOutOverlay"));
    game.driver.touch(Phase::ended, 1, game.find("doorArea")->localToContent({0, 0}));
    game.driver.wait(400);
    EXPECT_EQ(game.state().currentLevel, 6);
    EXPECT_EQ(game.inventory(), "anahtar");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::adventureLevelSceneKey(6));
}

TEST(PlayingTheHint, NoCircleOnAnObjectCombinedAway) {
    Cellar game;
    game.liftRoom();
    game.open("popupPile");
    game.take("fener");
    game.closePopup();
    game.drop("fener", "pil");  // the battery, the first hint target, is gone from the room
    ASSERT_EQ(game.inventory(), "torchlightIcon");
    ASSERT_EQ(game.level().hintTargets().front().lock()->id, "pil");
    game.waitForSecondDrawing(1, int(game.level().hintTargets().size()));
    game.driver.tap("hintButton");
    auto circle = game.find("hintCircle");
    ASSERT_TRUE(circle);
    // The next target still in the room instead.
    EXPECT_FLOAT_EQ(circle->x, game.find("kanca")->x);
    EXPECT_FLOAT_EQ(circle->y, game.find("kanca")->y);
}

TEST(PlayingCloseUps, ADropOnTheOpenCloseUpDoesNotReachTheRoomBehindIt) {
    Cellar game;
    game.liftRoom();
    game.open("popupPile");
    game.take("bicak");
    const Vec2 hook = game.find("kanca")->localToContent({0, 0});
    ASSERT_TRUE(game.find("popup1")->contentBounds().contains(hook)) << "the close-up covers the hook";
    const Vec2 slot{game.find("bicak")->x, game.find("bicak")->y};
    game.dropAt("bicak", hook);
    ASSERT_EQ(game.inventory(), "bicak");
    EXPECT_FLOAT_EQ(game.find("bicak")->x, slot.x);
    EXPECT_FLOAT_EQ(game.find("bicak")->y, slot.y);
    EXPECT_FLOAT_EQ(game.find("kanca")->alpha, 1);
    // With the close-up shut the knife reaches the hook.
    game.closePopup();
    game.drop("bicak", "kanca");
    EXPECT_EQ(game.inventory(), "kanca");
}

TEST(PlayingTheRoom, ATapOnThePlankIsThePlanksAndBesideItTheDoors) {
    Cellar game;
    game.driver.tap("tahta");
    EXPECT_EQ(game.played(kPlankSound), 1);
    EXPECT_EQ(game.played(kDoorSound), 0);
    game.driver.wait(3000);  // the plank's sound has ended
    game.driver.tapAt(game.find("doorArea")->localToContent({0, -150}));
    EXPECT_EQ(game.played(kDoorSound), 1);
}

}  // namespace
}  // namespace leveltest
