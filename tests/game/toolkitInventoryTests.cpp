// The inventory row: where items are put at once and where a re-layout sends them, on both
// content areas; taking objects in with their flight, blocker and sound; an animated
// object's inventory icon; objects leaving their close-up; and the drag gesture itself.
#include <gtest/gtest.h>

#include "toolkitTestSupport.hpp"

#include "game/content/contentFiles.hpp"

using namespace toolkittest;

namespace {

struct Size {
    float width, height;
};
constexpr Size kItems[] = {{130, 80}, {97.5f, 64}, {60, 90}};

// Puts the three items straight into the inventory, as a level does while it is created.
void placeAll(ToolkitGame& t) {
    t.enterLevel(4, [&](LevelScene& s) {
        for (int i = 0; i < 3; ++i) {
            const std::string id = "item" + std::to_string(i + 1);
            t.picture(id, 0, 0, kItems[i].width, kItems[i].height, *s.layers.interfaceLayer);
            s.actions->placeItemToInventory(t.objects[id], {});
        }
    });
}

std::vector<Vec2> positions(ToolkitGame& t) {
    std::vector<Vec2> at;
    for (const char* id : {"item1", "item2", "item3"}) at.push_back({t[id].view->x, t[id].view->y});
    return at;
}

void expectPositions(const std::vector<Vec2>& expected, const std::vector<Vec2>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(expected[i].x, actual[i].x) << "item " << i + 1;
        EXPECT_FLOAT_EQ(expected[i].y, actual[i].y) << "item " << i + 1;
    }
}

TEST(ToolkitInventoryLayout, PlacedItemsStartRightOfTheHintButtonOnBothContentAreas) {
    struct Case {
        const char* model;
        std::vector<Vec2> expected;
    };
    // Hint button at x 41, 82 wide; each item's bottom 10 above the content's bottom.
    const Case cases[] = {
        {"Desktop", {{188, 750}, {301.75f, 758}, {380.5f, 745}}},
        {"iPad13,1", {{188, 590}, {301.75f, 598}, {380.5f, 585}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ToolkitGame t(gametest::device(c.model));
        placeAll(t);
        expectPositions(c.expected, positions(t));
        EXPECT_EQ((std::vector<std::string>{"item1", "item2", "item3"}), t.inventory());
        EXPECT_TRUE(t["item2"].isInventoryObject);
        EXPECT_EQ(t.layers().interfaceLayer.get(), t["item3"].view->parent());
    }
}

TEST(ToolkitInventoryLayout, ARelayoutShiftsTheRowAndLinesEveryItemUpOnTheFirstOnesCentreLine) {
    // Wherever the items stand when the re-layout begins (placed at their own heights, or
    // one of them still lying up in the room), each goes to the first item's centre line.
    for (bool oneInTheRoom : {false, true}) {
        SCOPED_TRACE(oneInTheRoom ? "the first item up in the room" : "placed at their own heights");
        ToolkitGame t;
        placeAll(t);
        if (oneInTheRoom) t["item1"].view->y = 495;
        t.actions().sortInventory();
        t.wait(150);
        // The first item 5 further left than where it was placed; the others touch their left neighbour.
        expectPositions({{183, 750}, {296.75f, 750}, {375.5f, 750}}, positions(t));
        EXPECT_FLOAT_EQ(375.5f, *t["item3"].destinationX);
        EXPECT_FLOAT_EQ(750, *t["item3"].destinationY);
    }
}

TEST(ToolkitInventoryLayout, AnEmptyRowOnlyTakesTheBlockerDown) {
    ToolkitGame t;
    t.enterLevel();
    auto blocker = t.actions().touchBlocker();
    EXPECT_TRUE(t.blockerUp());
    t.actions().sortInventory(blocker);
    EXPECT_FALSE(t.blockerUp());
}

// Three objects to take from the room: a battery and a lantern, the lantern animated.
struct TakingRoom {
    TakingRoom() {
        t.enterLevel(1, [this](LevelScene& s) {
            t.area("pil", 550, 495, 80, 60, *s.layers.roomLayer);
            t["pil"].objText = "A battery";
            auto sheet = engine::ImageSheet::fromFrames("images/test/fener.png", {{0, 0, 80, 120}, {80, 0, 130, 80}},
                                                        210, 120);
            auto sprite = t.engine().display().newSprite(s.layers.roomLayer.get(), sheet,
                                                         {{.name = "object", .frames = {1, 2}}});
            sprite->name = "fener";
            sprite->x = 800;
            sprite->y = 400;
            t.keep("fener", sprite);
            t["fener"].isAnimated = true;
            for (const char* id : {"pil", "fener"})
                t[id].view->addTouchListener(s.actions->sendItemToInventoryListener(t.objects[id]));
        });
    }
    ToolkitGame t;
};

TEST(ToolkitTakingObjects, FlyRightOfTheHintButtonOneAfterAnother) {
    TakingRoom r;
    ToolkitGame& t = r.t;
    t.tap("pil");
    EXPECT_FALSE(t["pil"].isClickable) << "not clickable while it flies";
    EXPECT_TRUE(t["pil"].isInventoryObject);
    EXPECT_TRUE(t.blockerUp());
    EXPECT_EQ("A battery", t.toolkit().textCaption.lock()->text());
    t.tap("fener");  // swallowed by the blocker
    EXPECT_EQ(std::vector<std::string>{"pil"}, t.inventory());
    EXPECT_TRUE(t["fener"].isClickable);

    t.wait(250);
    EXPECT_FALSE(t.blockerUp());
    EXPECT_TRUE(t["pil"].isClickable);
    EXPECT_EQ(1, t["pil"].view->alpha);
    EXPECT_EQ(t.layers().interfaceLayer.get(), t["pil"].view->parent());
    EXPECT_FLOAT_EQ(41 + 82 + 40 - 5, t["pil"].view->x);
    EXPECT_FLOAT_EQ(800 - 30 - 10, t["pil"].view->y);
    EXPECT_EQ(1, t.played(game::content::kInventorySound.path));

    t.tap("fener");
    t.wait(250);
    EXPECT_EQ((std::vector<std::string>{"pil", "fener"}), t.inventory());
    // Its inventory icon: frame 2 at 0.75 of that frame's width and 0.8 of its height.
    auto& sprite = static_cast<engine::Sprite&>(*t["fener"].view);
    EXPECT_EQ(2, sprite.frame());
    EXPECT_FLOAT_EQ(97.5f, sprite.width);
    EXPECT_FLOAT_EQ(64, sprite.height);
    EXPECT_FLOAT_EQ(t["pil"].view->x + 40 + 97.5f / 2, sprite.x) << "touching the first item";
    EXPECT_FLOAT_EQ(t["pil"].view->y, sprite.y) << "on the first item's centre line";
    EXPECT_EQ(2, t.played(game::content::kInventorySound.path));
}

TEST(ToolkitTakingObjects, AnObjectTakenFromAPopupLeavesIt) {
    ToolkitGame t;
    t.enterLevel(1, [&](LevelScene& s) {
        t.area("kolakutusu", 480, 670, 80, 80, *s.layers.roomLayer);
        t.area("anahtar", 500, 400, 60, 40, *s.layers.popupLayer);
        t["anahtar"].isPopupObject = true;
        t["kolakutusu"].elements = {t.objects["anahtar"]};
    });
    t.actions().sendItemToInventory(t.endedOn("anahtar"), t.objects["anahtar"], {.popupArea = t.objects["kolakutusu"]});
    EXPECT_FALSE(t["anahtar"].isPopupObject);
    EXPECT_TRUE(t["kolakutusu"].elements.empty());
    t.wait(250);
    EXPECT_EQ(t.layers().interfaceLayer.get(), t["anahtar"].view->parent());
}

TEST(ToolkitDragging, ShrinksWhileDraggedAndComesBackWholeWhereItWas) {
    ToolkitGame t;
    placeAll(t);
    engine::TestDriver& d = t.game.driver;
    d.touch(Phase::began, 0, {188, 750});
    EXPECT_FLOAT_EQ(0.8f, t["item1"].view->xScale);
    EXPECT_FLOAT_EQ(0.8f, t["item1"].view->alpha);
    EXPECT_EQ(t["item1"].view, t.layers().interfaceLayer->children().back());
    d.touch(Phase::moved, 0, {400, 300});
    EXPECT_FLOAT_EQ(400, t["item1"].view->x);
    EXPECT_FLOAT_EQ(300, t["item1"].view->y);
    d.touch(Phase::ended, 0, {400, 300});
    EXPECT_FLOAT_EQ(188, t["item1"].view->x);
    EXPECT_FLOAT_EQ(750, t["item1"].view->y);
    EXPECT_EQ(1, t["item1"].view->xScale);
    EXPECT_EQ(1, t["item1"].view->alpha);
    EXPECT_FALSE(t["item1"].x1);
}

TEST(ToolkitDragging, ATouchEndingOnAnItemWithoutBeginningOnItLaysTheRowOut) {
    ToolkitGame t;
    placeAll(t);
    engine::TestDriver& d = t.game.driver;
    d.touch(Phase::began, 0, {900, 760});  // on the inventory bar, which claims it without focus
    d.touch(Phase::moved, 0, {188, 750});
    d.touch(Phase::ended, 0, {188, 750});
    EXPECT_TRUE(t.blockerUp());
    t.wait(150);
    EXPECT_FALSE(t.blockerUp());
    EXPECT_FLOAT_EQ(183, t["item1"].view->x);
}

}  // namespace
