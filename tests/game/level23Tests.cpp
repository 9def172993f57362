// Level 23 played from the bundle its loader hands over: the three symbols set into their
// marks on both content areas (the stone brightening, the sparkles, the clock stopped, the
// ending through the chain), the decoys that always come back, the end timer and the
// sparkles released when the room is left first, the stopped clock that no longer runs out,
// and the time running out with the retry through the loader.
#include "engine/particles.hpp"
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kLevel23 = "scripts.levels.level23";
// Compared as one string with what inventory() returns, so a check against it fixes the order of
// the row as well as its contents.
constexpr const char* kAllIcons = "plusIcon,circleIcon,starIcon,dogIcon,triangleIcon,hexagonIcon,seahorseIcon";
constexpr double kSlideMs = 1500;
constexpr double kClockMs = 40000;
// The hand takes 14 steps in 40000 ms, about 2857 ms each, and the first counts from the start, so
// the 14th comes after 13 of them: 40000 * 13 / 14 is about 37143 ms. kClockMs is a double, so the
// division keeps its fraction.
constexpr double kLastStepMs = kClockMs * 13 / 14;  // the hand's 14th step: the time is up
constexpr double kEndDelayMs = 3000;

// Enters level 23 with a stub in place of the ascension story, so that a test can solve the room
// and watch the ending arrive without playing the story itself.
struct Level23Game : LevelGame {
    explicit Level23Game(const std::string& model = "Desktop") : LevelGame(model) {
        ascension = &stub(game::kStoryAscensionScene);
        enterLevel(23);
    }
    // The cast is unchecked and find's result is dereferenced at once: the name must belong to a
    // sprite that exists now. The reference does not keep the sprite alive, so use it within the
    // statement rather than across a scene change.
    engine::Sprite& sprite(const std::string& name) { return static_cast<engine::Sprite&>(*find(name)); }
    int stoneFrame() { return sprite("stone").frame(); }
    // Null when E1 is missing or is no emitter, which is why the first test asserts it before
    // using it.
    std::shared_ptr<engine::ParticleEmitter> sparkles() {
        return std::dynamic_pointer_cast<engine::ParticleEmitter>(find("E1"));
    }
    // The two extra frames let the room react to the drop before a test reads the stone, the
    // sparkles or the inventory.
    void place(const std::string& icon, const std::string& mark) {
        drop(icon, mark);
        driver.frames(2);
    }
    // The star goes last, so the delay before the ending is already running when this returns.
    void placeAll() {
        place("plusIcon", "plusArea");
        place("triangleIcon", "triangleArea");
        place("starIcon", "starArea");
    }

    // Points at the stub's log, whose counts tell whether the story scene was created and whether
    // it was entered. The constructor body sets it after this null default.
    gametest::StubScene::Log* ascension = nullptr;
};

TEST(Level23Way, ThreeSymbolsLightTheStoneAndTheStoryAscends) {
    for (const char* model : {"Desktop", "iPhone", "iPad mini"}) {
        SCOPED_TRACE(model);
        Level23Game game(model);
        EXPECT_EQ(game.engine().scenes().currentKey(), kLevel23);
        EXPECT_FALSE(game.engine().touch().isMultitouch());
        EXPECT_EQ(game.inventory(), kAllIcons);
        for (const char* placed : {"plusPlaced", "trianglePlaced", "starPlaced"}) EXPECT_FALSE(game.isVisible(placed));
        EXPECT_TRUE(game.isVisible("stone"));
        EXPECT_EQ(game.stoneFrame(), 1);
        ASSERT_TRUE(game.sparkles());
        EXPECT_FALSE(game.sparkles()->isRunning());
        game.driver.wait(kSlideMs + 500);

        game.place("plusIcon", "plusArea");
        EXPECT_TRUE(game.isVisible("plusPlaced"));
        EXPECT_FALSE(game.isVisible("plusArea"));
        // In this order the stone shows frame 1 after one symbol, 2 after two and 3 after three.
        // The sparkles wait for the second.
        EXPECT_EQ(game.stoneFrame(), 1);
        EXPECT_FALSE(game.sparkles()->isRunning());

        game.place("triangleIcon", "triangleArea");
        EXPECT_EQ(game.stoneFrame(), 2);
        EXPECT_TRUE(game.sparkles()->isRunning());
        // A running emitter may not have emitted yet, so the count is read only after half a
        // second.
        game.driver.wait(500);
        EXPECT_GT(game.sparkles()->particleCount(), 0u);
        EXPECT_FLOAT_EQ(game.sparkles()->type("FairyDust")->emissionRadius, 5);

        game.place("starIcon", "starArea");
        EXPECT_EQ(game.stoneFrame(), 3);
        EXPECT_FLOAT_EQ(game.sparkles()->type("FairyDust")->emissionRadius, 7);
        EXPECT_DOUBLE_EQ(game.sparkles()->type("FairyDust")->fadeOutDelayMs, 200);
        EXPECT_EQ(game.inventory(), "circleIcon,dogIcon,hexagonIcon,seahorseIcon");
        const int handStep = game.sprite("clockHand").frame();

        // The decoys left in the row are dead now.
        const engine::Vec2 circle{game.find("circleIcon")->x, game.find("circleIcon")->y};
        // The drag goes straight up, so only the y check below can show that the icon followed the
        // finger.
        game.driver.dragTo("circleIcon", {circle.x, 200});
        EXPECT_FLOAT_EQ(game.find("circleIcon")->x, circle.x);
        EXPECT_FLOAT_EQ(game.find("circleIcon")->y, circle.y);
        EXPECT_FLOAT_EQ(game.find("circleIcon")->alpha, 1);

        // 2000 of the 3000 ms: the ending must still be pending and the hand where the third
        // symbol stopped it.
        game.driver.wait(kEndDelayMs - 1000);
        EXPECT_EQ(game.state().currentLevel, 23);
        EXPECT_EQ(game.sprite("clockHand").frame(), handStep);
        // Steps frame by frame because the drops and the drag above have used up part of the
        // delay. Stopping on the frame the level changes gives the fade checks below an exact
        // start. The limit of 60 frames turns an ending that does not come into a failed check,
        // not an endless loop.
        for (int frame = 0; frame < 60 && game.state().currentLevel == 23; ++frame) game.driver.frames(1);
        EXPECT_EQ(game.state().currentLevel, 24);
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "24");
        EXPECT_EQ(game.engine().scenes().lastRequested(), game::kStoryAscensionScene);
        game.driver.wait(1400);
        EXPECT_EQ(game.ascension->entered, 0);  // the chain's 1500 ms fade for this ending
        game.driver.wait(200);
        EXPECT_EQ(game.ascension->entered, 1);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(Level23Decoys, FitNoMarkAndComeBackLeavingTheStoneAsItWas) {
    const char* decoys[] = {"circleIcon", "dogIcon", "hexagonIcon", "seahorseIcon"};
    const char* marks[] = {"plusArea", "triangleArea", "starArea"};
    Level23Game game;
    // The icons must have come to rest before their places are noted, since each return is
    // compared with those places.
    game.driver.wait(kSlideMs);
    for (const char* decoy : decoys) {
        SCOPED_TRACE(decoy);
        const engine::Vec2 place{game.find(decoy)->x, game.find(decoy)->y};
        for (const char* mark : marks) {
            SCOPED_TRACE(mark);
            game.drop(decoy, mark);
            EXPECT_EQ(game.inventory(), kAllIcons);
            EXPECT_FLOAT_EQ(game.find(decoy)->x, place.x);
            EXPECT_FLOAT_EQ(game.find(decoy)->y, place.y);
            // A right symbol hides its mark, so a mark still showing means that the decoy was not
            // accepted.
            EXPECT_TRUE(game.isVisible(mark));
        }
        // Where their own aim lies, in the corner, they come back too.
        game.dropAt(decoy, {2, 2});
        EXPECT_EQ(game.inventory(), kAllIcons);
        EXPECT_FLOAT_EQ(game.find(decoy)->x, place.x);
    }
    for (const char* placed : {"plusPlaced", "trianglePlaced", "starPlaced"}) EXPECT_FALSE(game.isVisible(placed));
    EXPECT_EQ(game.stoneFrame(), 1);
    EXPECT_FALSE(game.sparkles()->isRunning());

    // A right symbol on another symbol's mark comes back as well.
    game.drop("plusIcon", "starArea");
    EXPECT_EQ(game.inventory(), kAllIcons);
    EXPECT_FALSE(game.isVisible("plusPlaced"));
    EXPECT_FALSE(game.isVisible("starPlaced"));
}

TEST(Level23Solved, TheStoppedClockNeitherRunsOutNorRestartsWithTheMenu) {
    Level23Game game;
    // 1500 + 37143 - 1500, about 37143 ms: late enough that a clock still running would soon reach
    // its last step, early enough to set all three symbols first.
    game.driver.wait(kSlideMs + kLastStepMs - 1500);
    game.placeAll();
    const int handStep = game.sprite("clockHand").frame();
    game.driver.tap("menuButton");
    game.driver.wait(100);
    // Closing the menu is the moment when a clock that merely paused would go on. The 1500 ms that
    // follow would then bring up the overlay.
    game.driver.tap("menuShade");
    game.driver.wait(1500);
    EXPECT_EQ(game.sprite("clockHand").frame(), handStep);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.driver.wait(kEndDelayMs);
    EXPECT_EQ(game.state().currentLevel, 24);
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kStoryAscensionScene);
}

TEST(Level23Leaving, WithinTheThreeSecondsCancelsTheEndingAndReleasesTheSparkles) {
    for (bool byMenu : {true, false}) {
        SCOPED_TRACE(byMenu ? "main menu" : "back key");
        Level23Game game;
        game.driver.wait(kSlideMs);
        game.placeAll();
        // One second into the three, so the ending is pending and the sparkles are running when
        // the room is left.
        game.driver.wait(1000);
        if (byMenu) {
            game.driver.tap("menuButton");
            game.driver.wait(100);
            game.driver.tap("buttonMainMenu");
        } else {
            game.driver.key("back");
        }
        // 5000 ms outlasts the 2000 ms left of the delay, so an ending that had not been cancelled
        // would show in the checks below.
        game.driver.wait(kEndDelayMs + 2000);
        EXPECT_EQ(game.menu->entered, 1);
        // Created, not just entered: the story scene must not even be built.
        EXPECT_EQ(game.ascension->created, 0);
        EXPECT_EQ(game.state().currentLevel, 23);
        // The ending is what writes this file, so leaving early must not create it.
        EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), std::nullopt);
        EXPECT_EQ(game.inventory(), "");
        EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
        EXPECT_EQ(game.engine().particles().particleCount(), 0u);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(Level23TimeOut, LeavesOnlyRetryWhichStartsTheRoomAfreshAtLevel23) {
    Level23Game game;
    // About 36643 ms, which leaves room for two drops before the time is up. The further second
    // below carries the clock past it.
    game.driver.wait(kSlideMs + kLastStepMs - 2000);
    game.place("plusIcon", "plusArea");
    game.place("triangleIcon", "triangleArea");
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.driver.wait(1000);
    ASSERT_TRUE(game.find("timeOutOverlay"));
    game.driver.wait(100);
    EXPECT_TRUE(game.isVisible("buttonEndRestart"));
    EXPECT_TRUE(game.isVisible("buttonMainMenu"));
    EXPECT_TRUE(game.isVisible("buttonExit"));

    // The overlay holds the last symbol back from its mark.
    game.drop("starIcon", "starArea");
    EXPECT_FALSE(game.isVisible("starPlaced"));
    EXPECT_EQ(game.stoneFrame(), 2);

    game.driver.tap("buttonEndRestart");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    game.driver.wait(900);
    EXPECT_EQ(game.loader->entered, 0);  // the 1000 ms fade
    game.driver.wait(200);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.state().currentLevel, 23);
    EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), std::nullopt);
    EXPECT_EQ(game.inventory(), "");
    EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
    EXPECT_EQ(game.saidCount("leak:"), 0);

    // What the loader hands over next is the room as it began.
    game.enterLevel(23);
    // The same game enters the room again, so anything left over from the first visit would show
    // here.
    EXPECT_EQ(game.inventory(), kAllIcons);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    EXPECT_EQ(game.stoneFrame(), 1);
    EXPECT_FALSE(game.sparkles()->isRunning());
    game.driver.wait(kSlideMs + 1000);
    // 2500 ms is less than one step of about 2857 ms, so a clock begun afresh still shows its
    // first frame.
    EXPECT_EQ(game.sprite("clockHand").frame(), 1);
    game.placeAll();
    game.driver.wait(kEndDelayMs);
    EXPECT_EQ(game.state().currentLevel, 24);
}

TEST(Level23Hint, GivesNothing) {
    Level23Game game;
    game.driver.wait(kSlideMs + 500);
    game.driver.tap("hintButton");
    game.driver.wait(100);
    // The tap leaves the button on its first frame and draws no circle.
    EXPECT_EQ(game.sprite("hintButton").frame(), 1);
    EXPECT_FALSE(game.find("hintCircle"));
}

}  // namespace
}  // namespace leveltest
