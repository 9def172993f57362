// Leaving an adventure level by two roads in one frame: the back key let go and the level's
// own way out (level 22's mechanism, level 14's ruby set into its socket). Whichever comes
// first, the game ends in the main menu, and the next level is saved only when the level
// was solved before the back key was let go.
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

enum class WayOut { mechanism, placement };

struct LeavingGame : LevelGame {
    explicit LeavingGame(WayOut way) {
        flight = &stub(game::kSnowyFlyingScene);
        if (way == WayOut::mechanism) {
            enterLevel(22);
            liftRoom();
        } else {
            enterLevel(14);
            driver.wait(2000);  // the clock has slid in
        }
    }
    engine::Vec2 centre(const std::string& name) { return engine::TestDriver::centreOf(*find(name)); }

    gametest::StubScene::Log* flight = nullptr;
};

TEST(LevelLeaving, TheBackKeyAndTheWayOutInOneFrameEndInTheMainMenu) {
    struct Case {
        WayOut way;
        int level;
        bool backKeyFirst;
        int reached;  // the level current and saved afterwards; 0 when nothing was saved
    };
    const Case cases[] = {
        {WayOut::mechanism, 22, true, 0},
        {WayOut::mechanism, 22, false, 23},
        // The placed ruby ends the level a moment after the drop, when the back key has
        // already been let go either way.
        {WayOut::placement, 14, true, 0},
        {WayOut::placement, 14, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level)
                     + (c.backKeyFirst ? ", the back key first" : ", the way out first"));
        LeavingGame game(c.way);
        const gametest::StubScene::Log& next = *(c.way == WayOut::mechanism ? game.loader : game.flight);
        constexpr int kFinger = 1;

        game.driver.keyChange("back", true);
        if (c.way == WayOut::mechanism) {
            // The mechanism leads on at the touch's beginning.
            if (c.backKeyFirst) game.driver.keyChange("back", false);
            game.driver.touch(engine::TouchEvent::Phase::began, kFinger, game.centre("mechanismArea"));
            if (!c.backKeyFirst) game.driver.keyChange("back", false);
        } else {
            const engine::Vec2 from = game.centre("rubyIcon");
            const engine::Vec2 to = game.centre("rubyArea");
            game.driver.touch(engine::TouchEvent::Phase::began, kFinger, from);
            game.driver.frames(1);
            game.driver.touch(engine::TouchEvent::Phase::moved, kFinger, {(from.x + to.x) / 2, (from.y + to.y) / 2});
            game.driver.frames(1);
            game.driver.touch(engine::TouchEvent::Phase::moved, kFinger, to);
            game.driver.frames(1);
            if (c.backKeyFirst) game.driver.keyChange("back", false);
            game.driver.touch(engine::TouchEvent::Phase::ended, kFinger, to);
            if (!c.backKeyFirst) game.driver.keyChange("back", false);
        }
        game.driver.wait(3000);

        EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
        EXPECT_EQ(game.menu->entered, 1);
        EXPECT_EQ(next.created, 0);
        EXPECT_EQ(game.state().currentLevel, c.reached != 0 ? c.reached : c.level);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile),
                  c.reached != 0 ? std::optional<std::string>(std::to_string(c.reached)) : std::nullopt);
        EXPECT_FALSE(game.engine().exitRequested());
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
