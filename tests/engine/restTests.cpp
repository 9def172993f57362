// Resting in a window: a frame that would show what the last one showed is not drawn, and
// steps in which nothing would happen may be left out. What moves or waits keeps the engine
// awake while it lasts; a change of any kind is drawn once; a timer is told as due when it is
// due; and steps passed at rest keep the game's time with the wall clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/framePacer.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

// A room of a picture, a sprite held still and a text, on the scene root.
struct Room {
    TestEngine t;
    std::shared_ptr<Group> layer = t.engine.display().newGroup(&t.engine.sceneRoot());
    std::shared_ptr<Image> picture = t.engine.display().newImageRect(layer.get(), "images/room.png", 1280, 800);
    std::shared_ptr<Sprite> sprite = t.engine.display().newSprite(layer.get(),
                                                                  ImageSheet::grid("images/sheet.png", 10, 10, 4, 40),
                                                                  {{"turn", {}, 1, 4, 0, 0}});
    std::shared_ptr<Text> text = t.engine.display().newText(layer.get(), {.text = "still", .x = 100, .y = 100});

    Room() {
        t.engine.scenes().registerScene("elsewhere", [] { return std::make_unique<Scene>(); });
    }
    // One logic step and the frame after it; true when the frame was drawn.
    bool frame() {
        t.engine.step();
        return t.engine.renderIfChanged();
    }
    // Frames until the engine rests; how many it took (0: not within `most`).
    int settle(int most = 10) {
        for (int i = 1; i <= most; ++i) {
            frame();
            if (t.engine.restingSteps() > 0) return i;
        }
        return 0;
    }
};

TEST(Rest, ASettledRoomDrawsOnceThenRestsWithNothingDue) {
    Room r;
    EXPECT_TRUE(r.frame());  // the first frame is always drawn
    EXPECT_EQ(r.t.engine.restingSteps(), 0u);
    EXPECT_FALSE(r.frame());  // the same again: left out
    EXPECT_EQ(r.t.engine.restingSteps(), Engine::kRestsForever);
    EXPECT_EQ(r.t.fake.renderer.framesDrawn, 1);
}

// Each keeps the engine awake, frame after frame, while it lasts; once it is over the engine
// rests again within two frames.
TEST(Rest, WhatMovesOrWaitsKeepsItAwakeWhileItLasts) {
    struct Case {
        const char* name;
        std::function<void(Room&)> start;
        std::function<void(Room&)> stop;
    };
    const Case cases[] = {
        {"a tween", [](Room& r) { r.t.engine.runtime().tweenTo(kRunOwner, r.picture, {.time = 5000, .x = 900}); },
         [](Room& r) { r.t.engine.runtime().cancelTweensOf(*r.picture); }},
        {"a tween waiting out its delay",
         [](Room& r) { r.t.engine.runtime().tweenTo(kRunOwner, r.picture, {.time = 100, .delay = 5000, .alpha = 0}); },
         [](Room& r) { r.t.engine.runtime().cancelTweensOf(*r.picture); }},
        {"a playing sprite", [](Room& r) { r.sprite->play(); }, [](Room& r) { r.sprite->pause(); }},
        {"a live emitter",
         [](Room& r) {
             auto emitter = r.t.engine.particles().newEmitter(r.layer.get(), kRunOwner, {.name = "sparks"});
             emitter->attach({.name = "spark", .pictures = {"images/spark.png"}, .lifeMs = 1e9}, {.rate = 5});
             emitter->start();
         },
         [](Room& r) { r.layer->findByName("sparks")->removeSelf(); }},
        {"a scene change with its fade", [](Room& r) { r.t.engine.scenes().gotoScene("elsewhere", {.fadeMs = 2000}); },
         [](Room& r) {
             while (r.t.engine.scenes().isChanging()) r.t.engine.step();
         }},
        {"a sound whose end is awaited",
         [](Room& r) {
             SoundHandle drip = r.t.engine.audio().loadSound("sounds/drip.mp3");
             r.t.engine.audio().play(drip, {.channel = 3, .onComplete = [](int, bool) {}});
         },
         [](Room& r) { r.t.engine.audio().stop(3); }},
        {"a sound the device has yet to start", [](Room& r) { r.t.fake.audio.starting = true; },
         [](Room& r) { r.t.fake.audio.starting = false; }},
        {"pictures being made ready", [](Room& r) { r.t.fake.renderer.preparing = true; },
         [](Room& r) { r.t.fake.renderer.preparing = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room r;
        ASSERT_GT(r.settle(), 0);
        c.start(r);
        for (int i = 0; i < 30; ++i) {
            EXPECT_EQ(r.t.engine.restingSteps(), 0u) << "frame " << i;
            r.frame();
        }
        c.stop(r);
        const int frames = r.settle();
        EXPECT_GT(frames, 0);
        EXPECT_LE(frames, 2);
    }
}

// However the picture changes, the next frame is drawn, and the engine stays awake for one more
// step, in which the game may still answer the change.
TEST(Rest, AnyChangeOfThePictureIsDrawnOnceAndGivenAStepToAnswer) {
    struct Case {
        const char* name;
        std::function<void(Room&)> change;
    };
    const Case cases[] = {
        {"a property set", [](Room& r) { r.picture->x += 1; }},
        {"a tint", [](Room& r) { r.picture->tint.a = 0.5f; }},
        {"hidden", [](Room& r) { r.text->isVisible = false; }},
        {"a sheet frame", [](Room& r) { r.sprite->setFrame(3); }},
        {"a text changed", [](Room& r) { r.text->setText("moved on"); }},
        {"an object inserted", [](Room& r) { r.t.engine.display().newRect(r.layer.get(), {.width = 5, .height = 5}); }},
        {"an object removed", [](Room& r) { r.sprite->removeSelf(); }},
        {"brought to the front", [](Room& r) { r.picture->toFront(); }},
        {"the window resized",
         [](Room& r) {
             r.t.fake.renderer.output = {1600, 1000};
             r.t.engine.post({.type = InputEvent::Type::resize, .position = {1600, 1000}});
         }},
        {"the window uncovered", [](Room& r) { r.t.engine.post({.type = InputEvent::Type::exposed}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room r;
        ASSERT_GT(r.settle(), 0);
        c.change(r);
        const int drawn = r.t.fake.renderer.framesDrawn;
        EXPECT_TRUE(r.frame());
        EXPECT_EQ(r.t.fake.renderer.framesDrawn, drawn + 1);
        EXPECT_EQ(r.t.engine.restingSteps(), 0u);
        EXPECT_FALSE(r.frame());
        EXPECT_GT(r.t.engine.restingSteps(), 0u);
    }
}

// Input, and a timer that fires, change nothing drawn here, yet the game is given a step to
// answer them before the engine rests.
TEST(Rest, InputAndTimersAreGivenAStepToAnswer) {
    Room r;
    ASSERT_GT(r.settle(), 0);
    r.t.engine.post({.type = InputEvent::Type::keyDown, .key = "a"});
    EXPECT_EQ(r.t.engine.restingSteps(), 0u);  // waiting to be delivered
    EXPECT_FALSE(r.frame());
    EXPECT_EQ(r.t.engine.restingSteps(), 0u);
    EXPECT_FALSE(r.frame());
    EXPECT_EQ(r.t.engine.restingSteps(), Engine::kRestsForever);

    r.t.engine.runtime().performWithDelay(kRunOwner, 0, [](const TimerEvent&) {});
    EXPECT_EQ(r.t.engine.restingSteps(), 0u);
    EXPECT_FALSE(r.frame());
    EXPECT_EQ(r.t.engine.restingSteps(), 0u);
    EXPECT_FALSE(r.frame());
    EXPECT_EQ(r.t.engine.restingSteps(), Engine::kRestsForever);
}

TEST(Rest, ATimerIsToldAsDueWhenItIsDue) {
    struct Case {
        const char* name;
        double delayMs;
        uint64_t resting;  // steps before the one that fires it
    };
    const Case cases[] = {
        {"in three seconds", 3000, 179},
        {"in the next step", 10, 0},
        {"between two steps", 1010, 60},  // 1010 ms is first reached by the 61st step
        {"in an hour", 3600000, 215999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room r;
        ASSERT_GT(r.settle(), 0);
        const double armedAt = r.t.engine.timeMs();
        int fired = 0;
        r.t.engine.runtime().performWithDelay(kRunOwner, c.delayMs, [&](const TimerEvent&) { ++fired; });
        ASSERT_EQ(r.t.engine.restingSteps(), c.resting);
        r.t.engine.passRestingSteps(c.resting);
        EXPECT_EQ(fired, 0);
        EXPECT_EQ(r.t.engine.restingSteps(), 0u);
        r.frame();
        EXPECT_EQ(fired, 1);
        EXPECT_GE(r.t.engine.timeMs() - armedAt, c.delayMs - 1e-6);
        EXPECT_LT(r.t.engine.timeMs() - armedAt, c.delayMs + Engine::kFrameMs);
    }
}

TEST(Rest, APausedTimerIsNotDueAndARepeatingOneIsDueOnItsBeat) {
    Room r;
    ASSERT_GT(r.settle(), 0);
    TimerHandle paused = r.t.engine.runtime().performWithDelay(kRunOwner, 100, [](const TimerEvent&) {});
    r.t.engine.runtime().pause(paused);
    EXPECT_EQ(r.t.engine.restingSteps(), Engine::kRestsForever);

    int beats = 0;
    r.t.engine.runtime().performWithDelay(
        kRunOwner, 500, [&](const TimerEvent&) { ++beats; }, 0);
    for (int beat = 1; beat <= 3; ++beat) {
        // Every 30th step; after a beat, its step and the one given to answer it have run.
        EXPECT_EQ(r.t.engine.restingSteps(), beat == 1 ? 29u : 28u) << beat;
        r.t.engine.passRestingSteps(r.t.engine.restingSteps());
        r.frame();
        EXPECT_EQ(beats, beat);
        r.frame();
    }
}

// A window's loop on a clock moved by hand: it sleeps until the step the engine asks for, passes
// the steps before it, runs the due one and judges the frame. Through a timer's three seconds it
// runs a few steps only, the timer fires when its time has come on the wall clock, and the
// game's time stays with the wall clock.
TEST(Rest, ALoopRestsThroughATimersWaitAndWakesOnTime) {
    Room r;
    enginetest::FakeClock& clock = r.t.fake.clock;
    FramePacer pacer(clock);
    int stepsRun = 0;
    r.t.engine.runtime().addFrameListener(kRunOwner, [&] { ++stepsRun; });
    const auto turn = [&] {
        const uint64_t resting = r.t.engine.restingSteps();
        ASSERT_NE(resting, Engine::kRestsForever);  // only input would end such a rest
        clock.now += std::max(0.0, resting > 0 ? pacer.msUntilStep(resting) : pacer.msUntilNextStep());
        const DueSteps due = pacer.takeDueSteps(resting);
        r.t.engine.passRestingSteps(due.resting);
        for (int i = 0; i < due.run; ++i) r.t.engine.step();
        r.t.engine.renderIfChanged();
    };
    // Something moves for a while, then the room settles.
    r.t.engine.runtime().tweenTo(kRunOwner, r.picture, {.time = 100, .x = 10});
    while (r.t.engine.restingSteps() != Engine::kRestsForever) turn();
    const double gameAheadOfWall = r.t.engine.timeMs() - clock.now;

    const double armedAt = clock.now;
    double firedAt = -1;
    r.t.engine.runtime().performWithDelay(kRunOwner, 3000, [&](const TimerEvent&) { firedAt = clock.now; });
    stepsRun = 0;
    while (firedAt < 0) turn();
    EXPECT_LE(stepsRun, 3);
    EXPECT_GE(firedAt - armedAt, 3000 - Engine::kFrameMs);
    EXPECT_LE(firedAt - armedAt, 3000 + Engine::kFrameMs);
    EXPECT_NEAR(r.t.engine.timeMs() - clock.now, gameAheadOfWall, 1e-6);
    EXPECT_EQ(pacer.droppedMs(), 0);
}

// Steps passed at rest move the logic time, the frame count, the wall clock of a headless run and
// the sounds that play on without a callback, as running them would have.
TEST(Rest, PassedStepsKeepTheGamesTimeAsRunningThemWould) {
    Room passed;
    Room ran;
    SoundHandle passedMusic = passed.t.engine.audio().loadSound("music/theme.mp3");
    SoundHandle ranMusic = ran.t.engine.audio().loadSound("music/theme.mp3");
    const int passedChannel = passed.t.engine.audio().play(passedMusic);
    const int ranChannel = ran.t.engine.audio().play(ranMusic);
    ASSERT_GT(passed.settle(), 0);
    ASSERT_GT(ran.settle(), 0);
    ASSERT_EQ(passed.t.engine.frameCount(), ran.t.engine.frameCount());

    ASSERT_EQ(passed.t.engine.restingSteps(), Engine::kRestsForever);
    passed.t.engine.passRestingSteps(600);
    ran.t.frames(600);
    EXPECT_EQ(passed.t.engine.frameCount(), ran.t.engine.frameCount());
    EXPECT_EQ(passed.t.engine.timeMs(), ran.t.engine.timeMs());
    EXPECT_EQ(passed.t.engine.epochSeconds(), ran.t.engine.epochSeconds());
    EXPECT_FALSE(passed.t.engine.audio().isPlaying(passedChannel));  // its second ran out
    EXPECT_FALSE(ran.t.engine.audio().isPlaying(ranChannel));
}

}  // namespace
