// Level 7 played from the bundle its loader hands over: the shovel dropped on the closed
// grave's open close-up digs the grave up as a drop on the grave does, and once dug the open
// grave is brought over the closed one for the grave's close-up only, never over the box's
// or the letter's.
#include <string>

#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

struct Level7Game : LevelGame {
    Level7Game() {
        enterLevel(7);
        liftRoom();  // the shovel and the box lie low, by the inventory bar
    }

    // Drawing order in the popup layer: a higher index lies over a lower one.
    size_t depth(const std::string& name) {
        auto object = find(name);
        const auto& children = static_cast<engine::Group&>(*find("popupLayer")).children();
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i] == object) return i;
        ADD_FAILURE() << name << " is not in the popup layer";
        return 0;
    }
    void expectOpenGraveWithTheKey() {
        EXPECT_TRUE(isVisible("popup3"));
        EXPECT_FALSE(find("popup2")->isVisible);
        EXPECT_TRUE(isVisible("key"));
        EXPECT_GT(depth("popup3"), depth("popup2"));
        EXPECT_GT(depth("key"), depth("popup3"));
    }
};

TEST(Level7Shovel, DroppedAnywhereOnTheClosedGravesOpenCloseUpDigsTheGraveUp) {
    Level7Game game;
    game.take("kurek");
    game.open("graveAreaClosed");
    ASSERT_TRUE(game.isVisible("popup2"));
    auto closeUp = game.find("popup2");
    // A corner of the close-up, away from the grave in the room.
    game.dropAt("kurek", {closeUp->x + 200, closeUp->y - 200});

    EXPECT_EQ(game.inventory(), "");
    EXPECT_FALSE(game.isVisible("kurek"));
    EXPECT_FALSE(game.find("graveAreaClosed")->isVisible);
    EXPECT_TRUE(game.find("graveAreaOpen")->isVisible);
    EXPECT_FLOAT_EQ(game.find("popupLayer")->alpha, 1);
    game.expectOpenGraveWithTheKey();

    // The key is taken from the close-up, which then shows the empty grave.
    game.take("key");
    EXPECT_EQ(game.inventory(), "key");
    game.closePopup();
    game.open("graveAreaOpen");
    EXPECT_TRUE(game.isVisible("popup3"));
    EXPECT_EQ(game.inventory(), "key");
}

TEST(Level7Grave, OnceDugCoversNeitherTheBoxNorTheLetterButStillShowsTheKey) {
    Level7Game game;
    game.take("kurek");
    game.drop("kurek", "graveAreaClosed");
    game.closePopup();

    game.open("boxArea");
    game.driver.frames(3);
    EXPECT_GT(game.depth("popup1"), game.depth("popup3"));
    EXPECT_GT(game.depth("letter"), game.depth("popup1"));
    game.open("letter");
    game.driver.frames(3);
    EXPECT_GT(game.depth("popup4"), game.depth("popup3"));
    EXPECT_GT(game.depth("popup4"), game.depth("letter"));
    game.closePopup();

    game.open("graveAreaOpen");
    game.driver.frames(3);
    game.expectOpenGraveWithTheKey();
    EXPECT_GT(game.depth("popup3"), game.depth("popup1"));
    EXPECT_GT(game.depth("popup3"), game.depth("popup4"));
}

}  // namespace
}  // namespace leveltest
