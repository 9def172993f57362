// The story cutscenes and the map-pieces interlude over a whole game: each timetable left
// untouched, with sound on and off; skips by touch at the moments that matter; the back key
// and the back-to-menu signal at a table of moments, after which nothing of the scene fires;
// the layout of pictures and captions on both content areas.
#include <algorithm>
#include <functional>
#include <map>

#include "game/screens/cutscenes.hpp"
#include "gameTestSupport.hpp"

namespace gametest {
namespace {

constexpr double kFrame = engine::Engine::kFrameMs;
// Times are read once per frame, so a reading can trail the true moment by a frame. Two frames of
// slack also take in the frame in which a change is carried out.
constexpr double kTolerance = 2 * kFrame;
constexpr const char* kAdventureLoader = "scripts.utilities.loadAdventureLevel";
constexpr const char* kHiddenObjectsLoader = "scripts.utilities.loadHiddenObjectsLevel";
constexpr const char* kMenuMusic = "soundFiles/menu.mp3";
constexpr const char* kIntroMusic = "soundFiles/intro.mp3";

// This replaces the whole English table that TestGame seeds, so only these five strings exist
// here. The caption of screens.afterPark relies on its own key being absent.
constexpr const char* kStrings = R"({"act1Text": "Act one", "afterFireText": "After the fire",
  "beforeFireText": "Before the fire", "snowyLakeText": "The lake", "mysteriousIslandText": "An island"})";

// A game past its logo with the cutscenes registered and stand-ins for the scenes around
// them: the main menu, the loaders and the credits.
struct CutsceneGame : TestGame {
    // The base constructor has already written its table under the same name, and this overwrites
    // it. It has to happen before app.start(), as does the registration of the scenes below.
    explicit CutsceneGame(engine::DeviceInfo info = device()) : TestGame(std::move(info)) {
        content("translations/english.txt", kStrings);
        game::registerCutscenes(parts());
        for (const char* key :
             {game::kLogoScene, game::kMainMenuScene, kAdventureLoader, kHiddenObjectsLoader, game::kCreditsScene})
            stubs[key] = &stub(key);
        // The comic's successor is entered at about 17000 ms, long before a track of 60000 ms runs
        // out. Silence after the change therefore shows that the scene stopped its music, not that
        // the track ended.
        fake.audio.durations["soundFiles/intro.mp3"] = 60000;  // still playing when the comic ends
        app.start();
        // This time enters no measurement, because play() takes entryMs afresh when it starts a
        // scene.
        driver.wait(2600);
    }

    // Replaces a cutscene's successor by a stand-in, so that its entry can be timed.
    StubScene::Log& standIn(const std::string& key) { return *(stubs[key] = &stub(key)); }

    // The key changes as soon as a scene asks for its successor, while that successor is entered
    // only after the fade. The timetables measure a scene's end by this earlier moment.
    const std::string& requested() { return engine().scenes().lastRequested(); }
    std::vector<std::string> played() { return engine().audio().playLog(); }
    // It asks the fake device what is sounding now. played() is a history and still lists music
    // that has been stopped, so the two answer different questions.
    bool soundPlays() { return !fake.audio.voices.empty(); }
    // Frames run until `done` holds; the time since entry then, or -1 past `limitMs`.
    double runUntil(const std::function<bool()>& done, double limitMs = 60000) {
        // The condition is tested before a frame is run, so something already true on entry gives
        // 0. The limit also counts from entry and not from the call, so a second call goes on from
        // where the first one stopped.
        while (sinceEntry() <= limitMs) {
            if (done()) return sinceEntry();
            driver.frames(1);
        }
        return -1;
    }
    // The lambda holds the key by reference, which is sound because runUntil has finished with it
    // before this returns.
    double runUntilRequested(const std::string& key) {
        return runUntil([&] { return requested() == key; });
    }

    // These point into TestGame::logs. Each log is its own allocation, so the pointers stay valid
    // while that vector grows. After standIn() the entry names the newest log, with its counts at
    // zero.
    std::map<std::string, StubScene::Log*> stubs;
};

// One scene left alone: it asks for the successor endMs after entry, and the successor is entered
// fadeMs later. For the opening comic that is a request at 15000 and an entry at 17000.
struct Untouched {
    const char* key;
    const char* successor;
    double fadeMs;
    double endMs;
    const char* music;  // nullptr: none
    // Ignored when music is null, since the test then expects an empty play log.
    double musicMs;
};

// The flip-book test and the back-to-menu signal test read these rows too, so a changed endMs
// moves their checks as well. The signal test waits until 3000 ms before endMs, so a row needs
// more than that.
const Untouched kUntouched[] = {
    {"screens.storyScene1", "screens.act1Intro", 2000, 15000, kIntroMusic, 3000},
    {"screens.act1Intro", kAdventureLoader, 1000, 13000, kMenuMusic, 2000},
    {"screens.snowyFlying", "screens.snowyLake", 1000, 13000, kMenuMusic, 2000},
    {"screens.snowyLake", kAdventureLoader, 1000, 13000, kMenuMusic, 2000},
    {"screens.beforePark", kAdventureLoader, 1000, 13000, kMenuMusic, 2000},
    {"screens.afterPark", kAdventureLoader, 1000, 13000, kMenuMusic, 2000},
    {"screens.storySceneAfterFire", kAdventureLoader, 1000, 19000, kMenuMusic, 2000},
    {"screens.storyAscension", "screens.storyLighthouse", 1000, 27000, kMenuMusic, 4000},
    {"screens.storyLighthouse", kHiddenObjectsLoader, 1000, 27000, kMenuMusic, 4000},
    {"screens.storySceneSpider", kHiddenObjectsLoader, 1000, 4350, nullptr, 0},
    {"screens.storySceneBeforeFire", kAdventureLoader, 1000, 11000, kMenuMusic, 2000},
};

TEST(Cutscenes, UntouchedTheyPlayTheirTimetableThenFadeToTheSuccessor) {
    for (bool soundOn : {true, false}) {
        for (const Untouched& row : kUntouched) {
            SCOPED_TRACE(std::string(row.key) + (soundOn ? " sound on" : " sound off"));
            CutsceneGame game;
            // Set before the scene is played, so that its creation and its entry both see the
            // setting.
            game.state().isSoundOn = soundOn;
            StubScene::Log& next = game.standIn(row.successor);
            game.play(row.key);

            double musicAt = -1;
            const double endAt = game.runUntil([&] {
                // Latched on the first frame whose play log is not empty, with -1 meaning nothing
                // has played yet. Without the latch every later frame would move the time on.
                if (musicAt < 0 && !game.played().empty()) musicAt = game.sinceEntry();
                return game.requested() == row.successor;
            });
            EXPECT_NEAR(endAt, row.endMs, kTolerance);
            // Creation comes with the request, ahead of the fade, while the entry is checked
            // further down.
            EXPECT_EQ(next.created, 1);

            // Only the opening comic starts its music with sound off, silenced.
            const bool audible = row.music && soundOn;
            // With sound off, the comic gives audible false and started true, so its track must be
            // in the log at volume 0. The other scenes with music must then have played nothing at
            // all.
            const bool started = audible || (row.music && std::string_view(row.music) == kIntroMusic);
            if (started) {
                EXPECT_EQ(game.played(), std::vector<std::string>{row.music});
                EXPECT_NEAR(musicAt, row.musicMs, kTolerance);
                EXPECT_EQ(game.engine().audio().volume(), audible ? 2.0f : 0.0f);
            } else {
                EXPECT_TRUE(game.played().empty());
            }

            const double requestedAt = game.engine().timeMs();
            // The extra 100 ms carry the run past the end of the fade, so that the entry has been
            // noted before it is compared.
            game.driver.wait(row.fadeMs + 100);
            EXPECT_NEAR(next.enteredAtMs - requestedAt, row.fadeMs, kTolerance);
            EXPECT_FALSE(game.soundPlays());  // the music went with the scene
            EXPECT_EQ(game.saidCount("leak:"), 0);
        }
    }
}

// Equal times mean that the object is shown at once, like frame2 at 2225. Different times span a
// fade, like panel2 from 3000 to 5500.
struct Appearance {
    const char* key;
    const char* object;
    double appearsMs;  // first seen
    double opaqueMs;   // fully opaque
};

// The flip book turns every 225 ms from frame2 on: frame7 comes at 2225 + 5 * 225 = 3350, and the
// scene ends 1000 ms later, at the 4350 in kUntouched.
const Appearance kAppearances[] = {
    {"screens.storyScene1", "panel1", 0, 3000},
    {"screens.storyScene1", "panel2", 3000, 5500},
    {"screens.storyScene1", "panel3", 5500, 8000},
    {"screens.storyScene1", "panel4", 8000, 11000},
    {"screens.storySceneSpider", "frame1", 0, 0},
    {"screens.storySceneSpider", "frame2", 2225, 2225},
    {"screens.storySceneSpider", "frame3", 2450, 2450},
    {"screens.storySceneSpider", "frame4", 2675, 2675},
    {"screens.storySceneSpider", "frame5", 2900, 2900},
    {"screens.storySceneSpider", "frame6", 3125, 3125},
    {"screens.storySceneSpider", "frame7", 3350, 3350},
    {"screens.storySceneBeforeFire", "kitchen", 0, 0},
    {"screens.storySceneBeforeFire", "lighter", 2000, 3000},
    {"screens.storySceneBeforeFire", "textCaption", 3000, 8000},
    {"screens.act1Intro", "picture", 0, 0},
    {"screens.act1Intro", "textCaption", 2000, 7000},
    {"screens.snowyFlying", "textCaption", 2000, 7000},
    {"screens.snowyLake", "textCaption", 2000, 7000},
    {"screens.beforePark", "textCaption", 2000, 7000},
    {"screens.afterPark", "textCaption", 2000, 7000},
    {"screens.storySceneAfterFire", "textCaption", 2000, 7000},
    {"screens.storyAscension", "picture", 0, 0},
    {"screens.storyAscension", "textCaption", 7000, 12000},
    {"screens.storyLighthouse", "cornerPicture", 0, 0},
    {"screens.storyLighthouse", "picture", 4000, 7000},
    {"screens.storyLighthouse", "textCaption", 7000, 12000},
};

TEST(Cutscenes, PicturesAndCaptionsAppearOnTheirTimetable) {
    for (const Appearance& row : kAppearances) {
        SCOPED_TRACE(std::string(row.key) + " " + row.object);
        CutsceneGame game;
        game.play(row.key);
        // alpha() gives -1 for an object that does not exist yet, so waiting for more than 0
        // covers both an absent object and a transparent one.
        const double appears = game.runUntil([&] { return game.alpha(row.object) > 0; });
        // This search goes on from the moment found above, which loses nothing because an object
        // cannot be opaque before it is seen.
        const double opaque = game.runUntil([&] { return game.alpha(row.object) >= 0.999f; });
        EXPECT_NEAR(appears, row.appearsMs, kTolerance);
        EXPECT_NEAR(opaque, row.opaqueMs, kTolerance);
    }
}

TEST(Cutscenes, TheLighthousePicturesCrossFadeAfterTheStartDelay) {
    CutsceneGame game;
    game.play("screens.storyLighthouse");
    // The fade runs from 4000 to 7000, so 5500 is its middle and both pictures stand at one half.
    game.driver.wait(5500);
    EXPECT_NEAR(game.alpha("cornerPicture"), 0.5, 0.02);
    EXPECT_NEAR(game.alpha("picture"), 0.5, 0.02);
    // This reaches 7050, just past the end of the fade, where both values must be exact.
    game.driver.wait(1550);
    EXPECT_EQ(game.alpha("cornerPicture"), 0);
    EXPECT_EQ(game.alpha("picture"), 1);
}

TEST(Cutscenes, TheAscensionAndLighthouseLayTheirObjectsOnEntryAndAskForTheirPicturesAhead) {
    const std::map<std::string, std::vector<std::string>> pictures{
        {"screens.storyAscension", {"images/cutscenes/ending/ascension.jpg"}},
        {"screens.storyLighthouse", {"images/cutscenes/ending/2.jpg", "images/cutscenes/ending/1.jpg"}},
    };
    for (const auto& [key, paths] : pictures) {
        SCOPED_TRACE(key);
        CutsceneGame game;
        // Start-up may have asked for pictures already. Clearing the list leaves only what this
        // change of scene asks for, so the count of exactly one is meaningful.
        game.fake.renderer.prefetched.clear();
        // play() changes scene without a fade, so the change is asked for directly here to have
        // 1000 ms between creation and entry.
        game.engine().scenes().gotoScene(key, {1000, {}});
        // Still 100 ms before the fade ends: the scene exists but has not been entered, so its
        // objects must not be there yet.
        game.driver.wait(900);
        EXPECT_EQ(game.driver.find("picture"), nullptr);
        EXPECT_EQ(game.driver.find("textCaption"), nullptr);
        // On their way while the fade runs, so that the entry's frame only draws them.
        for (const std::string& path : paths)
            EXPECT_EQ(std::count(game.fake.renderer.prefetched.begin(), game.fake.renderer.prefetched.end(), path), 1)
                << path;
        // At 1100 ms the fade is over and the entry has laid the objects.
        game.driver.wait(200);
        EXPECT_NE(game.driver.find("picture"), nullptr);
    }
}

TEST(Cutscenes, AchievementsOnEntryAndOnCreation) {
    CutsceneGame game;
    game.engine().scenes().gotoScene("screens.storyLighthouse", {1000, {}});
    game.driver.frames(1);  // created; its fade has just begun
    // The counts run over the whole game, so each later check also shows that an earlier
    // achievement was not sent again.
    auto sent = [&](game::Achievement a) { return game.context().gameNetwork.requestCount(a); };
    EXPECT_EQ(sent(game::Achievement::supermanIAP), 1);
    EXPECT_EQ(sent(game::Achievement::memoriesIAP), 0);
    // This starts while the lighthouse's fade of 1000 ms is still under way. play() both creates
    // and enters the scene, so one memoriesIAP is due afterwards.
    game.play("screens.snowyFlying");
    EXPECT_EQ(sent(game::Achievement::supermanIAP), 1);
    EXPECT_EQ(sent(game::Achievement::memoriesIAP), 1);
}

// The caption cutscenes' own timings, as far as skipping needs them.
struct CaptionTimes {
    const char* key;
    const char* successor;
    // The music starts when this delay ends, at the same time as musicMs in kUntouched. A touch
    // within the delay is therefore one that comes before the music.
    double startDelayMs;
    // The caption's fade takes 5000 ms in every row, so it begins at shownMs - 5000: at 2000 for
    // most rows, and at 7000 for the two with the longer delay.
    double shownMs;  // the caption has fully appeared
    // Counted from the first touch to the request for the successor.
    double skipWaitMs;
};

const CaptionTimes kCaptionTimes[] = {
    {"screens.act1Intro", kAdventureLoader, 2000, 7000, 4000},
    {"screens.snowyFlying", "screens.snowyLake", 2000, 7000, 4000},
    {"screens.snowyLake", kAdventureLoader, 2000, 7000, 4000},
    {"screens.beforePark", kAdventureLoader, 2000, 7000, 4000},
    {"screens.afterPark", kAdventureLoader, 2000, 7000, 4000},
    {"screens.storySceneAfterFire", kAdventureLoader, 2000, 7000, 6000},
    {"screens.storyAscension", "screens.storyLighthouse", 4000, 12000, 4000},
    {"screens.storyLighthouse", kHiddenObjectsLoader, 4000, 12000, 4000},
};

TEST(CaptionCutscenes, ATouchDuringTheStartDelayShowsTheCaptionAndKeepsTheMusicOff) {
    for (const CaptionTimes& row : kCaptionTimes) {
        if (row.key == std::string_view("screens.storyLighthouse")) continue;  // see below
        SCOPED_TRACE(row.key);
        CutsceneGame game;
        game.standIn(row.successor);
        game.play(row.key);
        // Half the delay is 1000 or 2000 ms, before both the music and the caption.
        game.driver.wait(row.startDelayMs / 2);
        ASSERT_TRUE(game.driver.tap("picture"));
        const double touchedAt = game.sinceEntry();
        EXPECT_EQ(game.alpha("textCaption"), 1);
        EXPECT_EQ(game.alpha("picture"), 1);
        // For screens.act1Intro a touch at 1000 brings the request at about 5000, where it would
        // otherwise come at 13000.
        EXPECT_NEAR(game.runUntilRequested(row.successor) - touchedAt, row.skipWaitMs, kTolerance);
        // The skip wait outlasts what is left of the start delay, so an empty log shows that the
        // pending start of the music was cancelled and not merely still to come.
        EXPECT_TRUE(game.played().empty());
    }
}

TEST(CaptionCutscenes, TheLighthouseTakesNoTouchWhileItsPictureIsStillTransparent) {
    CutsceneGame game;
    game.play("screens.storyLighthouse");
    // The picture begins to appear at 4000, so at 2000 it is fully transparent, and the tap must
    // not reach the scene through it.
    game.driver.wait(2000);
    game.driver.tap("picture");
    EXPECT_EQ(game.alpha("textCaption"), 0);
    // The caption still begins at its untouched time, which shows that the tap did not cut the
    // timetable short.
    EXPECT_NEAR(game.runUntil([&] { return game.alpha("textCaption") > 0; }), 7000, kTolerance);
}

TEST(CaptionCutscenes, ATouchWhileTheCaptionFadesInShowsItAndTheSkipWaitFollows) {
    for (const CaptionTimes& row : kCaptionTimes) {
        SCOPED_TRACE(row.key);
        CutsceneGame game;
        game.standIn(row.successor);
        game.play(row.key);
        // This is the middle of the caption's fade, for example 4500 for screens.act1Intro. The
        // music has started by then, so a skip here must leave it playing.
        game.driver.wait(row.shownMs - 2500);
        ASSERT_GT(game.alpha("textCaption"), 0);
        game.driver.tap("picture");
        const double touchedAt = game.sinceEntry();
        EXPECT_EQ(game.alpha("textCaption"), 1);
        EXPECT_EQ(game.alpha("picture"), 1);
        EXPECT_EQ(game.played(), std::vector<std::string>{kMenuMusic});
        // Halfway through the skip wait nothing may have changed: the caption must not fall back
        // into its interrupted fade, and the music goes on.
        game.driver.wait(row.skipWaitMs / 2);
        EXPECT_TRUE(game.soundPlays());
        EXPECT_EQ(game.alpha("textCaption"), 1);
        // runUntil reports time since entry, so the half already waited is part of the difference
        // and the full skip wait is compared.
        EXPECT_NEAR(game.runUntilRequested(row.successor) - touchedAt, row.skipWaitMs, kTolerance);
    }
}

TEST(CaptionCutscenes, ASecondTouchDuringTheSkipWaitAndATouchAfterTheCaptionGoOnAtOnce) {
    for (const CaptionTimes& row : kCaptionTimes) {
        for (bool afterCaption : {false, true}) {
            SCOPED_TRACE(std::string(row.key) + (afterCaption ? " after the caption" : " two touches"));
            CutsceneGame game;
            game.standIn(row.successor);
            game.play(row.key);
            if (afterCaption) {
                // For screens.act1Intro this is 8000, with the caption complete and the scene due
                // to end only at 13000.
                game.driver.wait(row.shownMs + 1000);
            } else {
                game.driver.wait(row.shownMs - 2500);
                game.driver.tap("picture");
                // Two frames are far less than the skip wait, so the next touch falls inside it.
                game.driver.frames(2);
            }
            // Guards the check below: were the successor already requested, the last touch would
            // prove nothing.
            ASSERT_NE(game.requested(), row.successor);
            game.driver.tap("picture");
            EXPECT_EQ(game.requested(), row.successor);
        }
    }
}

TEST(CaptionCutscenes, ASkipLeavesTheLighthouseCornerPictureFadingOut) {
    CutsceneGame game;
    game.play("screens.storyLighthouse");
    // At 5000 the cross-fade is a third of the way through, so the corner picture stands near
    // 0.67, which is what the bounds 0.5 and 0.8 allow for.
    game.driver.wait(5000);
    game.driver.tap("picture");
    EXPECT_EQ(game.alpha("picture"), 1);
    EXPECT_EQ(game.alpha("textCaption"), 1);
    const float corner = game.alpha("cornerPicture");
    EXPECT_GT(corner, 0.5f);
    EXPECT_LT(corner, 0.8f);
    // This goes past 7000, where the corner picture's own fade ends. The skip makes the other
    // picture opaque at once but must not stop this fade.
    game.driver.wait(2100);
    EXPECT_EQ(game.alpha("cornerPicture"), 0);
}

TEST(OpeningComic, SkippingAndTouchingAgain) {
    struct Case {
        const char* name;
        double touchMs;
        // In content coordinates. The x of -40 lies left of the content area, where the comic must
        // take a touch as well.
        engine::Vec2 where;
        bool musicStarted;
        double nextAfterMs;  // from the first touch
    };
    // The music starts at 3000 and the last panel is complete at 11000. A touch at 1500 therefore
    // comes before both, 6000 falls into panel3's fade, and 12000 finds nothing left to skip and
    // goes on at once.
    const Case cases[] = {
        {"before the music", 1500, {640, 400}, false, 4000},
        {"while panels fade in", 6000, {640, 400}, true, 4000},
        {"on the left border", 6000, {-40, 400}, true, 4000},
        {"when every panel is shown", 12000, {640, 400}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CutsceneGame game;
        game.standIn("screens.act1Intro");
        game.play("screens.storyScene1");
        game.driver.wait(c.touchMs);
        game.driver.tapAt(c.where);
        const double touchedAt = game.sinceEntry();
        for (const char* panel : {"panel1", "panel2", "panel3", "panel4"}) EXPECT_EQ(game.alpha(panel), 1) << panel;
        if (c.nextAfterMs > 0) {
            // A quarter of the 4000 ms wait, so that the second touch falls within it.
            game.driver.wait(1000);
            game.driver.tapAt({100, 700});  // after a skip, touches change nothing
            EXPECT_NE(game.requested(), "screens.act1Intro");
            EXPECT_EQ(game.soundPlays(), c.musicStarted);  // music already playing goes on
        }
        EXPECT_NEAR(game.runUntilRequested("screens.act1Intro") - touchedAt, c.nextAfterMs, kTolerance);
        // With the touch at 1500 the scene stays until 5500, past the music's time of 3000, yet
        // nothing may have been played.
        EXPECT_EQ(game.played().size(), c.musicStarted ? 1u : 0u);
    }
}

TEST(PictureSequences, TheFlipBookAndTheKitchenIgnoreTouches) {
    for (const Untouched& row : kUntouched) {
        if (row.key != std::string_view("screens.storySceneSpider")
            && row.key != std::string_view("screens.storySceneBeforeFire"))
            continue;
        SCOPED_TRACE(row.key);
        CutsceneGame game;
        game.standIn(row.successor);
        game.play(row.key);
        const double endAt = game.runUntil([&] {
            // The remainder is smaller than a frame only in the first frame of each half second.
            // The first tap falls on the entry itself, where the remainder is 0.
            if (int(game.sinceEntry()) % 500 < kFrame) game.driver.tapAt({640, 400});  // about twice a second
            return game.requested() == row.successor;
        });
        EXPECT_NEAR(endAt, row.endMs, kTolerance);
    }
}

// Frames from entry to the change to the successor when left untouched.
int untouchedFrames(const std::string& key, int currentLevel) {
    CutsceneGame game;
    game.state().currentLevel = currentLevel;
    game.play(key);
    // The caller places the back key by frames, so the time is turned back into a count. Rounding
    // removes the small error of the summed milliseconds, which truncation could turn into a frame
    // too few.
    return int(std::lround(game.runUntil([&] { return game.requested() != key; }) / kFrame));
}

TEST(Cutscenes, TheBackKeyAtAnyMomentLeadsToTheMainMenuAndNothingFollows) {
    struct Scene {
        const char* key;
        // The map-pieces interlude chooses its picture and its successor by this level.
        int currentLevel;
    };
    const Scene scenes[] = {
        {"screens.storyScene1", 1},          {"screens.act1Intro", 1},
        {"screens.snowyFlying", 15},         {"screens.snowyLake", 15},
        {"screens.beforePark", 16},          {"screens.afterPark", 20},
        {"screens.storySceneAfterFire", 7},  {"screens.storyAscension", 24},
        {"screens.storyLighthouse", 24},     {"screens.storySceneSpider", 3},
        {"screens.storySceneBeforeFire", 6}, {"screens.sceneMapPieces", 11},
    };
    for (const Scene& scene : scenes) {
        // Measured once per scene in a game of its own, then used to place all three key presses.
        const int total = untouchedFrames(scene.key, scene.currentLevel);
        // The key's "up" arrives one frame after its "down": in the first frame, in the middle,
        // and in the very frame before the scene would have gone on by itself.
        for (int upAfter : {1, total / 2, total - 1}) {
            SCOPED_TRACE(std::string(scene.key) + " back after " + std::to_string(upAfter) + " frames");
            CutsceneGame game;
            game.state().currentLevel = scene.currentLevel;
            game.play(scene.key);
            // key() itself runs the frame between down and up, hence one frame less here. With
            // upAfter at 1 the key goes down right on entry.
            game.driver.frames(upAfter - 1);
            game.driver.key("back");
            // Longer than the longest timetable, 27000 ms, together with its fade, so a timer that
            // outlived the scene would have fired by now.
            game.driver.wait(40000);
            EXPECT_EQ(game.engine().scenes().currentKey(), game::kMainMenuScene);
            // The menu is still the last scene asked for, so the abandoned cutscene requested no
            // successor afterwards.
            EXPECT_EQ(game.requested(), game::kMainMenuScene);
            EXPECT_EQ(game.stubs[game::kMainMenuScene]->created, 1);
            EXPECT_FALSE(game.soundPlays());
            EXPECT_EQ(game.saidCount("leak:"), 0);
        }
    }
}

TEST(Cutscenes, SeeingTheBackToMenuSignalStopsTheirOwnWork) {
    for (const Untouched& row : kUntouched) {
        SCOPED_TRACE(row.key);
        CutsceneGame game;
        game.play(row.key);
        // Every row still has 3000 ms to run here, so work is pending when the signal comes.
        game.driver.wait(row.endMs - 3000);
        game.state().currentScene = "mainMenu";  // the signal alone, no change of scene
        game.driver.frames(1);
        // The scene is still the current one, so its owner id is valid. One frame after the signal
        // no timer or transition may be left under that id.
        EXPECT_EQ(game.engine().runtime().pendingCount(game.engine().scenes().current()->owner()), 0u);
        EXPECT_FALSE(game.soundPlays());
        // Well past the 3000 ms that were left, so an end that had survived the signal would have
        // requested the successor.
        game.driver.wait(10000);
        EXPECT_EQ(game.requested(), row.key);
    }
}

struct Box {
    float x, y, width, height;  // content bounds: left, top, size
};

// The model chooses the content area: 1280 by 800 for the Desktop rows and 960 by 640 for the
// iPhone rows.
struct Placed {
    const char* model;
    const char* key;
    const char* object;
    Box box;
};

const Placed kPlaced[] = {
    {"Desktop", "screens.storyScene1", "panel1", {0, 0, 467, 434}},
    {"Desktop", "screens.storyScene1", "panel2", {467, 0, 403, 434}},
    {"Desktop", "screens.storyScene1", "panel3", {870, 0, 410, 434}},
    {"Desktop", "screens.storyScene1", "panel4", {0, 381, 1280, 419}},
    {"iPhone", "screens.storyScene1", "panel2", {350.25f, 0, 302.25f, 325.5f}},
    {"iPhone", "screens.storyScene1", "panel4", {0, 325.75f, 960, 314.25f}},
    {"Desktop", "screens.storySceneSpider", "frame4", {328.5f, 109, 623, 582}},
    {"Desktop", "screens.storySceneBeforeFire", "lighter", {128, 60, 1024, 680}},
    {"Desktop", "screens.storySceneBeforeFire", "textCaption", {25, 20, 1230, 300}},
    {"Desktop", "screens.act1Intro", "picture", {0, 0, 1280, 800}},
    {"iPhone", "screens.act1Intro", "picture", {0, 0, 960, 640}},
    {"Desktop", "screens.act1Intro", "textCaption", {25, 550, 1230, 250}},
    {"iPhone", "screens.act1Intro", "textCaption", {18.75f, 569.6875f - 93.75f, 922.5f, 187.5f}},
    {"Desktop", "screens.snowyFlying", "textCaption", {25, 550, 1230, 250}},
    {"iPhone", "screens.snowyFlying", "textCaption", {25, 452.5f, 910, 187.5f}},
    {"Desktop", "screens.snowyLake", "textCaption", {25, 480, 1230, 300}},
    {"Desktop", "screens.afterPark", "textCaption", {25, 600, 1230, 200}},
    {"Desktop", "screens.storySceneAfterFire", "textCaption", {25, 20, 1230, 350}},
    {"iPhone", "screens.storySceneAfterFire", "textCaption", {25, 20, 910, 262.5f}},
    {"Desktop", "screens.storyAscension", "textCaption", {25, 530, 1230, 250}},
    {"Desktop", "screens.storyLighthouse", "textCaption", {25, 630, 1230, 150}},
    {"Desktop", "screens.storyLighthouse", "cornerPicture", {0, 0, 447, 320}},
    {"iPhone", "screens.storyLighthouse", "cornerPicture", {0, 0, 335.25f, 240}},
    {"Desktop", "screens.sceneMapPieces", "mapPicture", {460, 220, 360, 360}},
    {"iPhone", "screens.sceneMapPieces", "mapPicture", {345, 185, 270, 270}},
};

TEST(Cutscenes, PicturesAndCaptionsLieWhereTheStoryPutsThem) {
    for (const Placed& row : kPlaced) {
        SCOPED_TRACE(std::string(row.model) + " " + row.key + " " + row.object);
        CutsceneGame game(device(row.model));
        // The level makes the interlude's piece well defined for its two rows.
        game.state().currentLevel = 10;
        game.play(row.key);
        auto object = game.driver.find(row.object);
        // An ASSERT leaves the whole test, so after one absent object the remaining rows are not
        // tried.
        ASSERT_NE(object, nullptr);
        const engine::Rect b = object->contentBounds();
        EXPECT_NEAR(b.x, row.box.x, 0.01);
        EXPECT_NEAR(b.y, row.box.y, 0.01);
        EXPECT_NEAR(b.width, row.box.width, 0.01);
        EXPECT_NEAR(b.height, row.box.height, 0.01);
    }
}

TEST(Cutscenes, CaptionsShowTheirStoryTextInTheStoryFont) {
    const std::pair<const char*, const char*> cases[] = {
        {"screens.act1Intro", "Act one"},
        {"screens.storySceneAfterFire", "After the fire"},
        {"screens.storySceneBeforeFire", "Before the fire"},
        {"screens.storyLighthouse", "An island"},
        {"screens.afterPark", "NO STRING"},  // a key the table lacks
    };
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(key);
        CutsceneGame game(device("iPad mini"));
        game.play(key);
        // The cast gives null both when nothing has that name and when the object is not a text,
        // so the one check below covers both.
        auto caption = std::dynamic_pointer_cast<engine::Text>(game.driver.find("textCaption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), text);
        EXPECT_EQ(caption->def().font, "RoundStyleBasic");
        EXPECT_FLOAT_EQ(caption->def().fontSize, 24);
    }
}

TEST(MapPieces, ShowsThePieceOfTheFinishedLevelThenLoadsTheNextLevel) {
    struct Case {
        // The picture's number is the level less 8, so level 10 shows mapSplash2. The level also
        // decides which of the two loaders follows.
        int currentLevel;
        const char* picture;
        const char* next;
    };
    const Case cases[] = {
        {10, "images/cutscenes/mapPieces/mapSplash2.jpg", kHiddenObjectsLoader},
        {11, "images/cutscenes/mapPieces/mapSplash3.jpg", kHiddenObjectsLoader},
        {12, "images/cutscenes/mapPieces/mapSplash4.jpg", kAdventureLoader},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentLevel);
        CutsceneGame game;
        game.state().currentLevel = c.currentLevel;
        game.play("screens.sceneMapPieces");
        auto picture = std::dynamic_pointer_cast<engine::Image>(game.driver.find("mapPicture"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->path, c.picture);
        game.driver.tapAt({640, 400});  // it takes no input
        EXPECT_NEAR(game.runUntilRequested(c.next), 3000, kTolerance);
        const double requestedAt = game.engine().timeMs();
        game.driver.wait(1100);
        EXPECT_NEAR(game.stubs[c.next]->enteredAtMs - requestedAt, 1000, kTolerance);
        // The interlude only reads the level. A step here would skip a level, because the level
        // that leads here has already moved the counter on.
        EXPECT_EQ(game.state().currentLevel, c.currentLevel);
        EXPECT_EQ(game.saidCount("leak:"), 0);
    }
}

}  // namespace
}  // namespace gametest
