// Level 17 played from the bundle its loader hands over, on both content areas: the shovel
// comes back from the tree and opens the grave at the first drop on it, which leads on to
// hidden-object level 18; the hint list; leaving by the menu and the back key.
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel17 = "scripts.levels.level17";

struct Level17Game : LevelGame {
    explicit Level17Game(const std::string& model = "Desktop") : LevelGame(model) {
        enterLevel(17);
        liftRoom();  // the shovel and the grave lie low, by the inventory bar
    }
};

TEST(Level17Way, TheShovelComesBackFromTheTreeAndOpensTheGraveToLevel18) {
    for (const char* model : {"Desktop", "iPhone", "iPad mini"}) {
        SCOPED_TRACE(model);
        Level17Game game(model);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel17);
        game.take("kurek");
        EXPECT_EQ(game.inventory(), "kurek");
        EXPECT_EQ(game.played("soundFiles/28.mp3"), 1);
        EXPECT_FALSE(game.toolkit().doorUnlocked);  // nothing has unlocked the grave

        auto shovel = game.find("kurek");
        const engine::Vec2 place{shovel->x, shovel->y};
        game.drop("kurek", "treeArea");
        EXPECT_EQ(game.inventory(), "kurek");
        EXPECT_FLOAT_EQ(shovel->x, place.x);
        EXPECT_FLOAT_EQ(shovel->y, place.y);
        EXPECT_EQ(game.state().currentLevel, 17);
        EXPECT_EQ(game.engine().scenes().lastRequested(), kLevel17);

        game.driver.drag("kurek", "graveAreaClosed");
        EXPECT_EQ(game.state().currentLevel, 18);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "18");
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadHiddenObjectsLevelScene);
    }
}

TEST(Level17Hint, PointsAtTheShovelAndTheGrave) {
    Level17Game game;
    std::vector<std::string> ids;
    for (const auto& target : static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets())
        ids.push_back(target.lock()->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"kurek", "graveAreaClosed"}));
}

TEST(Level17Leaving, TheMenuAndTheBackKeyLeaveNothingOfTheLevel) {
    struct Road {
        const char* name;
        void (*leave)(Level17Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level17Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](Level17Game& g) { g.driver.key("back"); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level17Game game;
        game.take("kurek");
        engine::Ref<engine::DisplayObject> shovel = game.find("kurek");
        road.leave(game);
        game.driver.wait(1100);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_TRUE(shovel.expired());
        EXPECT_TRUE(game.state().isCleanedUp);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_FALSE(game.anyChannelPlaying());
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
