// The ending "screens.storyHell" and the particle effects of the cutscenes over a whole game:
// the untouched timetable with sound on and off up to the hand-over to the credits, with the
// achievements view opened as the ending is left; smoke that stays away for the first five
// seconds; the back key at a table of moments, after which nothing of the ending goes on;
// where the emitters lie, and the smoke and snow that the renderer is given while their
// scenes run and not once they have been left.
#include <map>
#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "game/screens/cutscenes.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

constexpr double kFrame = engine::Engine::kFrameMs;
// The tests look at the game once per frame, so an event can be noticed a frame or so away from
// its nominal time.
constexpr double kTolerance = 2 * kFrame;
// Counted from the moment the ending is entered, as sinceEntry() measures it, not from the request
// for the scene.
constexpr double kHandOverMs = 43000;
constexpr const char* kEnding = "screens.storyHell";
constexpr const char* kEndingMusic = "soundFiles/wyldmere-ending.mp3";
constexpr const char* kHellSmoke = "images/levels/level6/smoke4.png";
constexpr const char* kIntroSmoke = "images/cutscenes/smoke5.png";
constexpr const char* kSnow = "images/levels/level15/stars3.png";

// A game past its logo with the cutscenes registered and stand-ins for the scenes around
// them: the main menu, the loaders and the credits.
struct EndingGame : TestGame {
    explicit EndingGame(engine::DeviceInfo info = device()) : TestGame(std::move(info)) {
        game::registerCutscenes(parts());
        for (const char* key : {game::kLogoScene, game::kMainMenuScene, game::kLoadAdventureLevelScene,
                                game::kLoadHiddenObjectsLevelScene, game::kCreditsScene})
            stubs[key] = &stub(key);
        app.start();
        driver.wait(2600);
    }

    size_t particlesOf(const std::string& emitter) {
        // An unknown name and an object that is no emitter both count as zero particles. A test
        // that expects zero should therefore first make sure that the emitter exists.
        auto found = std::dynamic_pointer_cast<engine::ParticleEmitter>(driver.find(emitter));
        return found ? found->particleCount() : 0;
    }
    const std::string& requested() { return engine().scenes().lastRequested(); }
    int achievementViews() { return services().achievementViews; }
    bool soundPlays() { return !fake.audio.voices.empty(); }
    // The quads of one picture in a freshly rendered frame.
    std::vector<engine::DrawQuad> quadsOf(const std::string& picture) {
        // Renders first, because lastFrame holds only what was drawn last and would otherwise lag
        // behind the scene. The quads are then picked out by the texture's id, as they carry no
        // path.
        engine().render();
        const engine::TextureId texture = fake.renderer.texture(picture).id;
        std::vector<engine::DrawQuad> found;
        for (const engine::DrawQuad& quad : fake.renderer.lastFrame)
            if (quad.texture == texture) found.push_back(quad);
        return found;
    }

    std::map<std::string, StubScene::Log*> stubs;
};

float meanCentreY(const std::vector<engine::DrawQuad>& quads) {
    // Needs at least one quad, or the division yields no number; the callers assert that
    // beforehand. As y grows downwards, a smaller mean means higher on the screen.
    float sum = 0;
    for (const engine::DrawQuad& quad : quads) sum += quad.dst.y + quad.dst.height / 2;
    return sum / float(quads.size());
}

// When each object of the ending first shows, is fully opaque, and has gone again (-1: never).
struct Fade {
    const char* object;
    double appearsMs;
    double opaqueMs;
    double goneMs;
};

// The rows overlap on purpose in time: hellPicture begins to show at 5000 ms, just as doorPicture
// becomes opaque, and covers the stretch in which the door goes. closingText is never faded out
// and is still there at the hand-over.
const Fade kFades[] = {
    {"doorPicture", 2000, 5000, 10000},
    {"hellPicture", 5000, 8000, 28000},
    {"textCaption", 8000, 13000, 30000},
    {"closingText", 28000, 38000, -1},
};

TEST(StoryHell, UntouchedItPlaysItsTimetableAndHandsOverToTheCreditsWithTheAchievementsView) {
    // Both runs are held against the same times, so no step of the ending may depend on its music
    // being played.
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        EndingGame game;
        game.state().isSoundOn = soundOn;
        game.play(kEnding);
        EXPECT_EQ(game.context().gameNetwork.requestCount(game::Achievement::finishedTheGameIAP), 1);

        std::map<std::string, Fade> seen;
        // Starts every time at -1, "not seen yet", so that an event that never happens fails its
        // comparison and is not mistaken for one at 0 ms.
        for (const Fade& row : kFades) seen[row.object] = {row.object, -1, -1, -1};
        double musicAt = -1, handOverAt = -1;
        int viewsBefore = -1;
        // The limit of 60 seconds ends the loop if the hand-over never comes; handOverAt is then
        // still -1 and its check fails.
        while (handOverAt < 0 && game.sinceEntry() < 60000) {
            for (auto& [name, times] : seen) {
                const float a = game.alpha(name);
                if (times.appearsMs < 0 && a > 0) times.appearsMs = game.sinceEntry();
                // Slightly under 1, so that rounding at the end of a fade does not hide the
                // moment.
                if (times.opaqueMs < 0 && a >= 0.999f) times.opaqueMs = game.sinceEntry();
                // Counts only once the object has been opaque; without that condition the zero
                // alpha before it first appears would be taken for its end.
                if (times.opaqueMs >= 0 && times.goneMs < 0 && a <= 0) times.goneMs = game.sinceEntry();
            }
            if (musicAt < 0 && !game.engine().audio().playLog().empty()) musicAt = game.sinceEntry();
            // viewsBefore keeps the count from the last frame without a request. With 0 there and
            // 1 afterwards, the achievements view must have opened in the very frame that asked
            // for the credits.
            if (game.requested() == game::kCreditsScene)
                handOverAt = game.sinceEntry();
            else
                viewsBefore = game.achievementViews();
            game.driver.frames(1);
        }
        for (const Fade& row : kFades) {
            SCOPED_TRACE(row.object);
            EXPECT_NEAR(seen[row.object].appearsMs, row.appearsMs, kTolerance);
            EXPECT_NEAR(seen[row.object].opaqueMs, row.opaqueMs, kTolerance);
            // closingText expects -1 with no tolerance, which means exactly "never gone".
            EXPECT_NEAR(seen[row.object].goneMs, row.goneMs, row.goneMs < 0 ? 0 : kTolerance);
        }
        EXPECT_NEAR(handOverAt, kHandOverMs, kTolerance);
        EXPECT_EQ(viewsBefore, 0);
        EXPECT_EQ(game.achievementViews(), 1);
        if (soundOn) {
            EXPECT_EQ(game.engine().audio().playLog(), std::vector<std::string>{kEndingMusic});
            EXPECT_NEAR(musicAt, 2000, kTolerance);
            EXPECT_EQ(game.engine().audio().volume(), 2.0f);
        } else {
            EXPECT_TRUE(game.engine().audio().playLog().empty());
        }

        // Read after the loop has run one more frame, so the 4000 ms fade to the credits can
        // measure about a frame short; kTolerance allows for it.
        const double requestedAt = game.engine().timeMs();
        game.driver.wait(4100);
        EXPECT_NEAR(game.stubs[game::kCreditsScene]->enteredAtMs - requestedAt, 4000, kTolerance);
        EXPECT_EQ(game.achievementViews(), 1);
        EXPECT_FALSE(game.soundPlays());
        EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(StoryHell, TouchesChangeNothing) {
    EndingGame game;
    game.play(kEnding);
    while (game.requested() != game::kCreditsScene && game.sinceEntry() < 60000) {
        // Taps the middle of the screen about every half second, throughout the fades and the
        // pauses between them, so a touch that skipped any part would bring the hand-over forward.
        if (int(game.sinceEntry()) % 500 < kFrame) game.driver.tapAt({640, 400});
        game.driver.frames(1);
    }
    EXPECT_NEAR(game.sinceEntry(), kHandOverMs, kTolerance);
}

TEST(StoryHell, ItsSmokeStaysAwayUntilTheDoorHasAppearedThenRisesAtBothLowerCorners) {
    EndingGame game;
    game.play(kEnding);
    // Both emitters must exist from the start; otherwise the zero counts below would prove
    // nothing.
    ASSERT_NE(game.driver.find("E1"), nullptr);
    ASSERT_NE(game.driver.find("E2"), nullptr);
    // Checks every frame up to one before the five-second mark, so that a single early particle is
    // caught.
    while (game.sinceEntry() < 5000 - kFrame) {
        ASSERT_EQ(game.particlesOf("E1") + game.particlesOf("E2"), 0u) << game.sinceEntry();
        game.driver.frames(1);
    }
    ASSERT_TRUE(game.quadsOf(kHellSmoke).empty());
    game.driver.wait(3 * kFrame);
    EXPECT_GT(game.particlesOf("E1"), 0u);
    EXPECT_GT(game.particlesOf("E2"), 0u);

    // Gives the smoke time to spread and rise before its colour and place are judged.
    game.driver.wait(4000);
    const std::vector<engine::DrawQuad> smoke = game.quadsOf(kHellSmoke);
    ASSERT_FALSE(smoke.empty());
    // The emitters lie at x 930 and 50, on either side of the middle at 640, so smoke in both
    // halves shows that both are at work.
    int left = 0, right = 0;
    for (const engine::DrawQuad& quad : smoke) {
        EXPECT_EQ(quad.blend, engine::BlendMode::screen);
        EXPECT_GT(quad.tint.r, 0.9f);  // the orange of embers
        EXPECT_NEAR(quad.tint.g, 0.5f, 0.05f);
        EXPECT_LT(quad.tint.b, 0.15f);
        (quad.dst.x + quad.dst.width / 2 < 640 ? left : right)++;
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    // 750 is the height at which both emitters lie, so a smaller mean shows that the smoke has
    // moved up from there.
    EXPECT_LT(meanCentreY(smoke), 750);  // born around the emitters, then lifted
}

TEST(StoryHell, TheBackKeyAtAnyMomentOpensTheAchievementsViewThenTheMainMenuAndNothingFollows) {
    // The key's "up" arrives one frame after its "down".
    for (double atMs : {kFrame, 3000.0, 6000.0, 20000.0, kHandOverMs - 2 * kFrame}) {
        SCOPED_TRACE(atMs);
        EndingGame game;
        game.play(kEnding);
        // Waits one frame less than the moment wanted, because the key acts on its release a frame
        // later. For the first moment the wait is zero; for the last the key comes just before the
        // ending would hand over by itself.
        game.driver.wait(atMs - kFrame);
        game.driver.key("back");
        game.driver.frames(1);
        EXPECT_EQ(game.achievementViews(), 1);  // as the ending is left
        // Longer than the whole 43-second timetable, so any timer or transition left over from the
        // ending would have run by now. The last scene requested is still the main menu, and the
        // credits were never created.
        game.driver.wait(50000);
        EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
        EXPECT_EQ(game.requested(), game::kMainMenuScene);
        EXPECT_EQ(game.stubs[game::kMainMenuScene]->created, 1);
        EXPECT_EQ(game.stubs[game::kCreditsScene]->created, 0);
        EXPECT_EQ(game.achievementViews(), 1);
        EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
        EXPECT_TRUE(game.quadsOf(kHellSmoke).empty());
        EXPECT_FALSE(game.soundPlays());
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

TEST(CutsceneEffects, EmittersLieAtTheirPointsOnBothContentAreas) {
    struct Case {
        const char* model;
        const char* scene;
        const char* emitter;
        float x, y, direction;
    };
    // On the small devices both coordinates are scaled by 0.75: 900 and 440 become 675 and 330,
    // and 750 becomes 562.5. The height follows the picture scale here, not the 0.8 by which the
    // area's own height shrinks.
    const Case cases[] = {
        {"Desktop", "screens.act1Intro", "E1", 900, 440, 0},
        {"iPhone", "screens.act1Intro", "E1", 675, 330, 0},
        {"Desktop", "screens.snowyFlying", "E1", 600, 50, 180},
        {"Desktop", kEnding, "E1", 930, 750, 0},
        {"Desktop", kEnding, "E2", 50, 750, 0},
        {"iPad", kEnding, "E2", 37.5f, 562.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.scene + " " + c.emitter);
        EndingGame game(device(c.model));
        game.play(c.scene);
        auto emitter = game.driver.find(c.emitter);
        ASSERT_NE(emitter, nullptr);
        EXPECT_FLOAT_EQ(emitter->x, c.x);
        EXPECT_FLOAT_EQ(emitter->y, c.y);
        EXPECT_FLOAT_EQ(emitter->rotation, c.direction);
    }
}

TEST(CutsceneEffects, SmokeAndSnowShowWhileTheirSceneRunsAndGoWithIt) {
    struct Case {
        const char* scene;
        const char* picture;
        engine::BlendMode blend;
        bool startsOnCreation;  // otherwise on entry
        // Serves as the dividing line for the particles' mean height: above it they have risen,
        // below it they have fallen.
        float emitterY;
        bool rises;  // otherwise falls
        const char* successor;
    };
    const Case cases[] = {
        {"screens.act1Intro", kIntroSmoke, engine::BlendMode::screen, false, 440, true, game::kLoadAdventureLevelScene},
        {"screens.snowyFlying", kSnow, engine::BlendMode::add, true, 50, false, "screens.snowyLake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EndingGame game;
        // Uses a fade of 1000 ms, so that the look at 900 ms falls between creation and entry.
        // Snow must already be falling then, while the intro's smoke must not have begun.
        game.engine().scenes().gotoScene(c.scene, {1000, {}});
        game.driver.wait(900);  // created, fading in
        EXPECT_EQ(game.particlesOf("E1") > 0, c.startsOnCreation);
        game.driver.wait(3200);
        const std::vector<engine::DrawQuad> quads = game.quadsOf(c.picture);
        ASSERT_FALSE(quads.empty());
        for (const engine::DrawQuad& quad : quads) EXPECT_EQ(quad.blend, c.blend);
        // Compares two truths and so tests both directions: the smoke's mean must be under 440,
        // and the snow's must not be under 50.
        EXPECT_EQ(meanCentreY(quads) < c.emitterY, c.rises);

        game.driver.wait(13000);  // it goes on by itself, and its view is discarded
        // Has to hold before the next checks mean anything: while the scene is still current, its
        // emitter would rightly still be there.
        ASSERT_EQ(game.engine().scenes().currentKey(), c.successor);
        EXPECT_EQ(game.engine().particles().emitterCount(), 0u);
        EXPECT_TRUE(game.quadsOf(c.picture).empty());
    }
}

}  // namespace
}  // namespace gametest
