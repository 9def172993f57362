// Level 6 played from the bundle its loader hands over: each of the key's four places on
// both content areas (the other three opening empty), played to the window; the smoke at half time; the time-out with
// its retry; the menu and a suspension holding the clock; and leaving, which reports the fireproof achievement and
// leaves no fire burning and no crackle playing.
#include <algorithm>

#include "engine/particles.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/levels/adventureLevel.hpp"
#include "levelTestSupport.hpp"

namespace leveltest {
namespace {

constexpr const char* kFireSound = "soundFiles/fire.mp3";
constexpr double kSlideMs = 1500;
// The division is done in floating point, so a step is about 2857.14 ms; in whole numbers it would
// lose the fraction, and thirteen steps would add up to almost 2 ms less.
constexpr double kStepMs = 40000.0 / 14;
// 1500 + 13 × 2857.14 gives about 38643 ms. The hand has fourteen steps' worth of time, but the
// time-out is due at the thirteenth step after the slide.
constexpr double kTimeUpMs = kSlideMs + 13 * kStepMs;  // from the entry: the hand's last step

struct Level6Game : LevelGame {
    explicit Level6Game(const std::string& model = "Desktop") : LevelGame(model) { enterLevel(6); }

    game::AdventureLevel& level() { return *static_cast<game::AdventureLevel*>(engine().scenes().current()); }
    // The cast is unchecked, so "E1" has to be an emitter. The returned pointer owns it too: a
    // test that wants to see the emitter destroyed must not hold on to this result.
    std::shared_ptr<engine::ParticleEmitter> fire() {
        return std::static_pointer_cast<engine::ParticleEmitter>(find("E1"));
    }
    // A missing count reads as -1, so a test expecting 0 reports fails instead of passing when
    // nothing is being counted.
    int fireproofReports() { return app.scenarioHooks().achievementCount("fireproofIAP").value_or(-1); }
};

TEST(Level6Key, LiesWhereTheLoadersSecondPutsItAndOpensTheWindow) {
    struct Place {
        int variant;
        const char* area;
        const char* closeUp;
        engine::Vec2 onCloseUp;  // from the close-up's top left corner, in level units
        // Taken off the key's y on the small area only, after the vertical scaling and without
        // being scaled itself.
        float smallAreaLift;
    };
    const Place places[] = {
        {1, "cabinetArea", "popup1", {55, 435}, 20},
        {2, "drawerArea", "popup2", {265, 295}, 5},
        {3, "pipeArea", "popup3", {390, 145}, 3},
        {4, "refrigeratorArea", "popup4", {320, 440}, 10},
    };
    for (const char* model : {"Desktop", "iPhone 15"}) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(model) + ", the key in " + place.area);
            LevelGame game(model);
            // The variant is drawn from the clock second in which the bundle is built, so this
            // wait has to come directly before enterLevel. That is also why the case uses
            // LevelGame: Level6Game would already have entered the level in its constructor.
            game.waitForSecondDrawing(place.variant, 4);
            game.enterLevel(6);
            const float im = game.state().imageMultiplier;
            const bool small = im < 1;

            std::vector<std::string> hints;
            for (const auto& target :
                 static_cast<game::AdventureLevel*>(game.engine().scenes().current())->hintTargets())
                hints.push_back(target.lock()->id);
            // The comparison covers order as well as content: the window's area comes first, then
            // the one area that holds the key in this variant.
            EXPECT_EQ(hints, (std::vector<std::string>{"doorArea", place.area}));

            // The three empty places are opened before the key's own, while the key is still
            // untaken, and each close-up is shut again so that the next area can be touched.
            for (const Place& other : places) {
                if (other.variant == place.variant) continue;
                game.open(other.area);
                EXPECT_TRUE(game.isVisible(other.closeUp));
                EXPECT_FALSE(game.isVisible("anahtar")) << other.area;
                game.closePopup();
            }

            game.open(place.area);
            auto closeUp = game.find(place.closeUp);
            ASSERT_TRUE(game.isVisible(place.closeUp));
            ASSERT_TRUE(game.isVisible("anahtar"));
            auto key = game.find("anahtar");
            // An object's x and y are its centre, so half the size is taken off to reach the
            // corner from which the table measures.
            const float left = closeUp->x - closeUp->width / 2;
            const float top = closeUp->y - closeUp->height / 2;
            EXPECT_FLOAT_EQ(key->x, left + place.onCloseUp.x * im);
            // Across, the offset scales with the image multiplier, but down it scales by 0.8 on
            // the small area. For the cabinet that gives 435 × 0.8 - 20 = 328 below the top edge,
            // against 435 on the desktop.
            EXPECT_FLOAT_EQ(key->y, top + place.onCloseUp.y * (small ? 0.8f : 1) - (small ? place.smallAreaLift : 0));

            game.take("anahtar");
            EXPECT_EQ(game.inventory(), "anahtar");
            game.closePopup();

            game.drop("anahtar", "doorArea");
            EXPECT_EQ(game.state().currentLevel, 7);
            EXPECT_EQ(game.documentText(game::kContinueFromLevelFile), "7");
            EXPECT_EQ(game.engine().scenes().lastRequested(), game::kStorySceneAfterFireScene);
        }
    }
}

TEST(Level6Fire, BurnsAndCracklesFromTheStartAndTheSmokeRisesAtHalfTime) {
    Level6Game game;
    game.driver.frames(1);
    EXPECT_EQ(game.played(kFireSound), 1);
    EXPECT_TRUE(game.anyChannelPlaying());
    auto fire = game.fire();
    ASSERT_TRUE(fire);
    EXPECT_TRUE(fire->isRunning());
    EXPECT_TRUE(fire->type("Fire"));
    // It sits on the stove in the zoomable room.
    EXPECT_EQ(fire->parent(), game.find("hintLayer").get());
    EXPECT_FLOAT_EQ(fire->x, 730);
    EXPECT_FLOAT_EQ(fire->y, 495);
    game.driver.wait(1000);
    EXPECT_GT(fire->particleCount(), 0u);

    // The 1000 ms already waited are taken off, which leads to about 18443 ms, 200 ms short of the
    // hand's sixth step. The next 400 ms cross that step, and the margin absorbs the few single
    // frames run besides.
    game.driver.wait(kSlideMs + 6 * kStepMs - 1000 - 200);
    EXPECT_FALSE(fire->type("Smoke"));
    game.driver.wait(400);
    EXPECT_TRUE(fire->type("Smoke"));
    EXPECT_TRUE(fire->type("Fire"));
    EXPECT_TRUE(fire->isRunning());
}

TEST(Level6Clock, ItsPicturesAreAskedForWhileTheChangeFadesAndItIsLaidAtTheEntry) {
    LevelGame game;
    game.state().currentLevel = 6;
    // The scene is requested directly because enterLevel passes a fade of 0, which would leave no
    // time between the request and the entry to look at.
    game.engine().scenes().gotoScene(game::adventureLevelSceneKey(6),
                                     {2000, game::buildAdventureLevel(game.parts(), 6)});
    // Emptied after the request, so that only pictures asked for from the next frame on are
    // counted.
    game.fake.renderer.prefetched.clear();
    game.driver.frames(1);
    EXPECT_FALSE(game.find("clock"));
    const auto& asked = game.fake.renderer.prefetched;
    for (const char* path : {"images/levels/level6/saat.png", "images/levels/level6/yelkovan.png"})
        EXPECT_NE(std::find(asked.begin(), asked.end(), path), asked.end()) << path;
    game.driver.wait(2100);
    EXPECT_TRUE(game.find("clock"));
}

TEST(Level6Clock, TheTimeOutLeavesOnlyTheOverlayAndItsRetryReloadsTheKitchen) {
    Level6Game game;
    game.driver.wait(kTimeUpMs - 200);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.driver.wait(400);
    ASSERT_TRUE(game.isVisible("timeOutOverlay"));

    // The room is out of reach.
    game.driver.tap("cabinetArea");
    game.driver.wait(100);
    // Reads the close-up's own flag, which stays false only if the tap did not get through to the
    // cabinet.
    EXPECT_FALSE(game.find("popup1")->isVisible);
    EXPECT_EQ(game.fireproofReports(), 0);

    game.driver.tap("buttonEndRestart");
    EXPECT_EQ(game.engine().scenes().lastRequested(), game::kLoadAdventureLevelScene);
    // One frame after the retry is enough for the report and the silence; neither waits for the
    // fade to end.
    game.driver.frames(1);
    EXPECT_EQ(game.fireproofReports(), 1);
    EXPECT_FALSE(game.anyChannelPlaying());
    // The level's own 2000 ms fade.
    game.driver.wait(1900);
    EXPECT_EQ(game.loader->entered, 0);
    game.driver.wait(200);
    EXPECT_EQ(game.loader->entered, 1);
    EXPECT_EQ(game.state().currentLevel, 6);
    // A retry saves no progress, so the file that continues a game is still absent.
    EXPECT_FALSE(game.documentText(game::kContinueFromLevelFile));
    EXPECT_EQ(game.fireproofReports(), 1);
    EXPECT_EQ(game.saidCount("leak:"), 0);
}

TEST(Level6Clock, TheOpenMenuHoldsTheClockAndTheSmoke) {
    Level6Game game;
    // Stops half a step before the smoke, at 5.5 steps. The later waits then land near 6.5, 12.5
    // and 13.5 steps, each about 1400 ms away from a step, so the short waits around the menu
    // cannot tip a result.
    game.driver.wait(kSlideMs + 5 * kStepMs + kStepMs / 2);
    game.driver.tap("menuButton");
    game.driver.wait(100);
    game.driver.wait(60000);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    EXPECT_FALSE(game.fire()->type("Smoke"));

    game.driver.tapAt({30, 30});  // the menu's shade, beside its background
    game.driver.wait(100);
    game.driver.wait(kStepMs);
    EXPECT_TRUE(game.fire()->type("Smoke"));
    game.driver.wait(6 * kStepMs);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.driver.wait(kStepMs);
    EXPECT_TRUE(game.isVisible("timeOutOverlay"));
}

// The player puts the game away with ten seconds on the clock and comes back a minute later:
// the ten seconds are still there, and the fire burned no further meanwhile.
TEST(Level6Clock, ASuspensionHoldsTheClockWhereItStood) {
    Level6Game game;
    // 30000 ms after the slide is 10.5 steps, midway between two moves of the hand, so a stray
    // frame does not change the picture compared below.
    const double suspendAtMs = kSlideMs + 30000;
    game.driver.wait(suspendAtMs);
    const int handStep = std::static_pointer_cast<engine::Sprite>(game.find("clockHand"))->frame();
    const double gameMs = game.engine().timeMs();
    game.driver.suspend();
    game.driver.wait(60000);
    game.driver.resume();
    EXPECT_FALSE(game.find("timeOutOverlay"));
    EXPECT_EQ(std::static_pointer_cast<engine::Sprite>(game.find("clockHand"))->frame(), handStep);
    EXPECT_EQ(game.engine().timeMs(), gameMs);
    EXPECT_TRUE(game.anyChannelPlaying());  // the crackle plays on where it stood

    // Only play time counts: 38643 - 31500 leaves about 7143 ms, however long the suspension
    // lasted. The wait stops 200 ms before that.
    game.driver.wait(kTimeUpMs - suspendAtMs - 200);
    EXPECT_FALSE(game.find("timeOutOverlay"));
    game.driver.wait(400);
    EXPECT_TRUE(game.isVisible("timeOutOverlay"));
}

TEST(Level6Leaving, EveryRoadReportsTheAchievementAndPutsTheFireOut) {
    struct Road {
        const char* name;
        // A plain function pointer, which the lambdas below convert to because they capture
        // nothing; the game is handed in instead.
        void (*leave)(Level6Game&);
    };
    const Road roads[] = {
        {"main menu button",
         [](Level6Game& g) {
             g.driver.tap("menuButton");
             g.driver.wait(100);
             g.driver.tap("buttonMainMenu");
         }},
        {"back key", [](Level6Game& g) { g.driver.key("back"); }},
        {"window",
         [](Level6Game& g) {
             // This case does not choose the second in which the level is entered, so the key may
             // lie in any of the four places and each one is tried.
             for (const char* area : {"cabinetArea", "drawerArea", "pipeArea", "refrigeratorArea"}) {
                 g.open(area);
                 if (g.isVisible("anahtar")) g.take("anahtar");
                 g.closePopup();
             }
             g.drop("anahtar", "doorArea");
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Level6Game game;
        game.driver.wait(kSlideMs + 7 * kStepMs);  // the smoke is up too
        // A non-owning reference, so that the expiry check below can succeed; a shared pointer
        // kept here would hold the emitter alive past the scene.
        engine::Ref<engine::ParticleEmitter> fire = game.fire();
        ASSERT_TRUE(game.anyChannelPlaying());
        EXPECT_EQ(game.fireproofReports(), 0);

        road.leave(game);
        game.driver.frames(1);
        EXPECT_EQ(game.fireproofReports(), 1);
        EXPECT_FALSE(game.anyChannelPlaying());
        // Long enough for the scene change to finish and the old view to be released, which the
        // checks on the emitter and its particles depend on.
        game.driver.wait(2500);
        EXPECT_TRUE(fire.expired());
        EXPECT_EQ(game.engine().particles().particleCount(), 0u);
        EXPECT_EQ(game.inventory(), "");
        // Asked a second time because the end of the change must not report again what the first
        // frame of leaving already did.
        EXPECT_EQ(game.fireproofReports(), 1);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace leveltest
