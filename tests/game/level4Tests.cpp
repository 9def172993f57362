// Level 4 played from the bundle its loader hands over: the ladder from the inventory to the
// upstairs opening (a drop beside it brings it back), where it stands on both areas, the
// climb as soon as a touch on it begins, and the hint once the ladder stands. The hall's
// portrait and the roads back to the menu are in level2Tests.cpp, for both visits.
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel4 = "scripts.levels.level4";

struct Level4Game : LevelGame {
    explicit Level4Game(const std::string& model = "Desktop") : LevelGame(model) { enterLevel(4); }

    void propLadder() { drop("ladderIcon", "ladderArea"); }
};

TEST(Level4Ladder, IsCarriedInAndStandsOnlyAgainstTheOpening) {
    Level4Game game;
    EXPECT_EQ(game.inventory(), "ladderIcon");
    EXPECT_TRUE(game.isVisible("ladderIcon"));
    EXPECT_FALSE(game.isVisible("ladder"));
    const engine::Vec2 place{game.find("ladderIcon")->x, game.find("ladderIcon")->y};

    game.dropAt("ladderIcon", {640, 300});
    EXPECT_EQ(game.inventory(), "ladderIcon");
    EXPECT_FLOAT_EQ(game.find("ladderIcon")->x, place.x);
    EXPECT_FLOAT_EQ(game.find("ladderIcon")->y, place.y);
    EXPECT_FALSE(game.isVisible("ladder"));

    game.propLadder();
    EXPECT_EQ(game.inventory(), "");
    EXPECT_TRUE(game.isVisible("ladder"));
    EXPECT_FALSE(game.isVisible("ladderArea"));
    EXPECT_FALSE(game.isVisible("ladderIcon"));
    EXPECT_TRUE(game.toolkit().doorUnlocked);
    EXPECT_EQ(game.state().currentLevel, 4);
    EXPECT_EQ(game.engine().scenes().currentKey(), kLevel4);
}

TEST(Level4Ladder, StandsAgainstTheOpeningOnBothAreas) {
    struct Case {
        const char* model;
        float x, y;  // the small area moves it a little right and down beyond the scaled place
    };
    for (const Case& c : {Case{"Desktop", 270, 250}, Case{"iPhone 15", 270 * 0.75f + 5, 250 * 0.8f + 5}}) {
        SCOPED_TRACE(c.model);
        Level4Game game(c.model);
        auto ladder = game.find("ladder");
        EXPECT_FLOAT_EQ(ladder->x, c.x);
        EXPECT_FLOAT_EQ(ladder->y, c.y);
    }
}

TEST(Level4Ladder, IsClimbedAsSoonAsATouchOnItBegins) {
    Level4Game game;
    game.propLadder();
    const engine::Vec2 at = engine::TestDriver::centreOf(*game.find("ladder"));
    game.driver.touch(engine::TouchEvent::Phase::began, 1, at);
    EXPECT_EQ(game.state().currentLevel, 5);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "5");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    game.driver.touch(engine::TouchEvent::Phase::ended, 1, at);
    game.driver.wait(1700);
    EXPECT_EQ(game.loader->entered, 0);  // the door's 2000 ms fade
    game.driver.wait(400);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.state().currentLevel, 5);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level4Hint, CirclesTheLadderOnceItStands) {
    Level4Game game;
    game.propLadder();
    game.driver.tap("hintButton");
    auto circle = game.find("hintCircle");
    ASSERT_TRUE(circle);
    EXPECT_FLOAT_EQ(circle->x, game.find("ladder")->x);
    EXPECT_FLOAT_EQ(circle->y, game.find("ladder")->y);
}

}  // namespace
}  // namespace leveltest
