// The timed levels won right at the end of their time: the winning move lands one frame
// before the clock's hand reaches its last step, on the frame it does (the hand drawn at its
// end, the frame's time-out check still to come), or one frame after. Either the level is won
// and no time-out overlay ever comes up, or the time-out comes first and the move is refused;
// never both. The moves: level 14's ruby and level 23's last symbol, placements that win, and
// level 6's key on the window, a door that leaves at once.
#include <functional>

#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

using Phase = engine::TouchEvent::Phase;

// A timed level's winning move: what comes before it, then the drop that wins.
struct WinningMove {
    int level;
    const char* endScene;  // where the won level goes
    double endMs;          // from the winning drop to the change to endScene
    std::function<void(LevelGame&)> beforeEntry;
    std::function<void(LevelGame&)> prepare;
    const char* item;
    const char* target;
    const char* shownOnceWon;
};

const WinningMove kMoves[] = {
    {14, game::kSnowyFlyingScene, 100, {}, {}, "rubyIcon", "rubyArea", "rubyPlaced"},
    {23,
     game::kStoryAscensionScene,
     3000,
     {},
     [](LevelGame& game) {
         game.drop("plusIcon", "plusArea");
         game.drop("triangleIcon", "triangleArea");
     },
     "starIcon",
     "starArea",
     "starPlaced"},
    {6, game::kStorySceneAfterFireScene, 0,
     [](LevelGame& game) { game.waitForSecondDrawing(1, 4); },  // the key in the cabinet
     [](LevelGame& game) {
         game.open("cabinetArea");
         game.take("anahtar");
         game.closePopup();
     },
     "anahtar", "doorArea", nullptr},
};

// The frames from the level's entry to the step on which its clock hand reaches its last
// step.
uint64_t framesToTimeUp(const WinningMove& move) {
    LevelGame probe;
    if (move.beforeEntry) move.beforeEntry(probe);
    probe.enterLevel(move.level);
    const uint64_t entered = probe.engine().frameCount();
    auto hand = std::static_pointer_cast<engine::Sprite>(probe.find("clockHand"));
    while (hand->frame() < game::kClockSteps) probe.driver.frames(1);
    return probe.engine().frameCount() - entered;
}

TEST(TimedLevelEnding, TheWinOrTheTimeOutComesFirstNeverBoth) {
    struct Offset {
        const char* name;
        int frames;  // the drop arrives after this many frames past the time-up frame
        bool wins;
    };
    const Offset offsets[] = {
        {"one frame before the time is up", -1, true},
        {"on the frame the time is up", 0, true},
        {"one frame after", 1, false},
    };
    for (const WinningMove& move : kMoves) {
        const uint64_t toTimeUp = framesToTimeUp(move);
        for (const Offset& offset : offsets) {
            SCOPED_TRACE("level " + std::to_string(move.level) + ", " + offset.name);
            LevelGame game;
            auto& end = game.stub(move.endScene);
            if (move.beforeEntry) move.beforeEntry(game);
            game.enterLevel(move.level);
            const uint64_t dropAfter = uint64_t(int64_t(game.engine().frameCount() + toTimeUp) + offset.frames);
            game.driver.wait(2000);
            if (move.prepare) move.prepare(game);

            bool sawTimeOut = false;
            game.driver.setFrameObserver([&] { sawTimeOut = sawTimeOut || game.find("timeOutOverlay"); });
            const engine::Vec2 from = engine::TestDriver::centreOf(*game.find(move.item));
            const engine::Vec2 to = engine::TestDriver::centreOf(*game.find(move.target));
            ASSERT_LT(game.engine().frameCount() + 2, dropAfter);
            game.driver.touch(Phase::began, engine::TestDriver::kMouseId, from);
            game.driver.frames(1);
            game.driver.touch(Phase::moved, engine::TestDriver::kMouseId, to);
            while (game.engine().frameCount() < dropAfter) game.driver.frames(1);
            game.driver.touch(Phase::ended, engine::TestDriver::kMouseId, to);
            game.driver.wait(move.endMs + 200);

            if (move.shownOnceWon) {
                EXPECT_EQ(game.isVisible(move.shownOnceWon), offset.wins);
            }
            EXPECT_EQ(game.state().currentLevel, offset.wins ? move.level + 1 : move.level);
            EXPECT_EQ(game.engine().scenes().lastRequested() == move.endScene, offset.wins);
            EXPECT_EQ(sawTimeOut, !offset.wins);
            game.driver.wait(5000);
            EXPECT_EQ(end.entered, offset.wins ? 1 : 0);
            EXPECT_EQ(game.saidCount("leak:"), 0);
        }
    }
}

}  // namespace
}  // namespace leveltest
