// A suspended application: from the suspend to the resume no game time passes in a window's
// loop, however long the player is away. Whatever was under way (a timer, a tween, a sprite,
// a scene change, a sound awaited) stands still with nothing drawn, the sounds are held on the
// device, and after the resume it goes on where it stood, with no burst of steps for the time
// away. Sounds the game paused itself stay paused through a suspension.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/framePacer.hpp"
#include "fakePlatform.hpp"

using namespace engine;
using enginetest::TestEngine;

namespace {

constexpr double kLastsMs = 1000;  // how long each thing under way takes from its start

// A room and the window's loop over a clock moved by hand: each turn sleeps until the step the
// engine asks for, hears the input, passes the steps at rest, runs the due ones and judges the
// frame; while suspended it hears the input only and starts the steps again from now.
struct Window {
    TestEngine t;
    Engine& engine = t.engine;
    enginetest::FakeClock& clock = t.fake.clock;
    FramePacer pacer{clock};
    std::shared_ptr<Group> layer = engine.display().newGroup(&engine.sceneRoot());
    std::shared_ptr<Image> picture = engine.display().newImageRect(layer.get(), "images/room.png", 1280, 800);
    std::shared_ptr<Sprite> sprite = engine.display().newSprite(layer.get(),
                                                                ImageSheet::grid("images/sheet.png", 10, 10, 4, 40),
                                                                {{"turn", {}, 1, 4, kLastsMs, 1}});
    int stepsRun = 0;

    Window() {
        engine.scenes().registerScene("elsewhere", [] { return std::make_unique<Scene>(); });
        engine.runtime().addFrameListener(kRunOwner, [this] { ++stepsRun; });
    }
    // Sleeps no later than `wakeAt`, as input coming then would wake it.
    void turn(double wakeAt = 1e300) {
        const uint64_t resting = engine.restingSteps();
        const double sleep = resting == Engine::kRestsForever ? Engine::kFrameMs
                             : resting > 0                    ? pacer.msUntilStep(resting)
                                                              : pacer.msUntilNextStep();
        clock.now = std::min(clock.now + std::max(0.0, sleep), std::max(clock.now, wakeAt));
        if (engine.isSuspended()) {
            engine.step();
            pacer.restart();
            return;
        }
        const DueSteps due = pacer.takeDueSteps(resting);
        engine.passRestingSteps(due.resting);
        if (due.run == 0) return;
        for (int i = 0; i < due.run; ++i) engine.step();
        engine.renderIfChanged();
    }
    void runFor(double ms) {
        const double until = clock.now + ms;
        // A loop that stops moving the clock would spin for ever: fail instead.
        for (int turns = 0; clock.now < until; ++turns) {
            ASSERT_LT(turns, 10000) << "the loop no longer moves on";
            turn(until);
        }
    }
    void post(InputEvent::Type type) { engine.post({.type = type}); }
};

TEST(Suspend, WhatIsUnderWayStandsStillWhileAwayAndGoesOnAfter) {
    struct Case {
        const char* name;
        std::function<void(Window&)> start;
        std::function<double(Window&)> progress;  // moves while it is under way
        std::function<bool(Window&)> done;
    };
    const auto fired = std::make_shared<int>(0);
    const Case cases[] = {
        {"a timer",
         [fired](Window& w) {
             *fired = 0;
             w.engine.runtime().performWithDelay(kRunOwner, kLastsMs, [fired](const TimerEvent&) { ++*fired; });
         },
         [](Window& w) { return w.engine.timeMs(); }, [fired](Window&) { return *fired == 1; }},
        {"a tween", [](Window& w) { w.engine.runtime().tweenTo(kRunOwner, w.picture, {.time = kLastsMs, .x = 900}); },
         [](Window& w) { return double(w.picture->x); }, [](Window& w) { return w.picture->x == 900; }},
        {"a sprite", [](Window& w) { w.sprite->play(); }, [](Window& w) { return double(w.sprite->frame()); },
         [](Window& w) { return !w.sprite->isPlaying(); }},
        {"a scene change", [](Window& w) { w.engine.scenes().gotoScene("elsewhere", {.fadeMs = int(kLastsMs)}); },
         [](Window& w) { return w.engine.scenes().fadeLevel(); },
         [](Window& w) { return w.engine.scenes().currentKey() == "elsewhere" && !w.engine.scenes().isChanging(); }},
        {"a sound's completion",
         [fired](Window& w) {
             *fired = 0;
             w.t.fake.audio.durations["sounds/drip.mp3"] = kLastsMs;
             SoundHandle drip = w.engine.audio().loadSound("sounds/drip.mp3");
             w.engine.audio().play(drip, {.channel = 3, .onComplete = [fired](int, bool completed) {
                                              if (completed) ++*fired;
                                          }});
         },
         [](Window& w) { return w.t.fake.audio.voices.count(3) ? w.t.fake.audio.voices[3].left : 0.0; },
         [fired](Window&) { return *fired == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.runFor(100);
        c.start(w);
        w.runFor(500);
        ASSERT_FALSE(c.done(w));

        w.post(InputEvent::Type::suspend);
        w.turn();
        ASSERT_TRUE(w.engine.isSuspended());
        EXPECT_EQ(w.engine.restingSteps(), Engine::kRestsForever);  // the loop sleeps until input
        const double held = c.progress(w);
        const double gameMs = w.engine.timeMs();
        const uint64_t frames = w.engine.frameCount();
        const int drawn = w.t.fake.renderer.framesDrawn;
        const int steps = w.stepsRun;

        w.clock.now += 10000;  // ten seconds away
        w.runFor(100);
        EXPECT_EQ(c.progress(w), held);
        EXPECT_EQ(w.engine.timeMs(), gameMs);
        EXPECT_EQ(w.engine.frameCount(), frames);
        EXPECT_EQ(w.stepsRun, steps);
        EXPECT_EQ(w.t.fake.renderer.framesDrawn, drawn);
        for (const auto& [channel, voice] : w.t.fake.audio.voices) EXPECT_TRUE(voice.paused) << "channel " << channel;
        EXPECT_FALSE(c.done(w));

        w.post(InputEvent::Type::resume);
        w.turn();
        EXPECT_FALSE(w.engine.isSuspended());
        w.turn();
        EXPECT_LE(w.stepsRun - steps, 2);  // no catch-up for the time away
        EXPECT_EQ(w.pacer.droppedMs(), 0);
        for (const auto& [channel, voice] : w.t.fake.audio.voices) EXPECT_FALSE(voice.paused) << "channel " << channel;
        EXPECT_GT(w.t.fake.renderer.framesDrawn, drawn);

        // It had half its time left when the player went away, and has it still.
        w.runFor(300);
        EXPECT_FALSE(c.done(w));
        w.runFor(400);
        EXPECT_TRUE(c.done(w));
    }
}

TEST(Suspend, ASoundTheGamePausedStaysPausedAndOnePausedMeanwhilePlaysOnAsAsked) {
    TestEngine t;
    Audio& audio = t.engine.audio();
    SoundHandle music = audio.loadStream("music/theme.mp3");
    SoundHandle wind = audio.loadSound("sounds/wind.mp3");
    audio.play(music, {.channel = 1, .loops = kLoopForever});
    audio.play(wind, {.channel = 2, .loops = kLoopForever});
    audio.pause(1);

    t.engine.deliverSystem(SystemEvent::suspend);
    EXPECT_TRUE(t.fake.audio.voices[1].paused);
    EXPECT_TRUE(t.fake.audio.voices[2].paused);
    // The game's own asks while away: they hold once the suspension ends.
    audio.resume(1);
    audio.pause(2);
    EXPECT_TRUE(t.fake.audio.voices[1].paused);
    EXPECT_TRUE(t.fake.audio.voices[2].paused);

    t.engine.deliverSystem(SystemEvent::resume);
    EXPECT_FALSE(t.fake.audio.voices[1].paused);
    EXPECT_TRUE(t.fake.audio.voices[2].paused);
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_TRUE(audio.isPaused(2));
}

// The game hears of the suspension while it still runs (it saves then), and of the resume once
// it runs again; a headless run's frames while suspended move nothing.
TEST(Suspend, TheGameHearsBothWhileItRunsAndHeadlessFramesMoveNothingBetween) {
    TestEngine t;
    std::vector<std::string> heard;
    t.engine.runtime().addSystemListener(kRunOwner, [&](SystemEvent e) {
        heard.push_back((e == SystemEvent::suspend ? "suspend, " : "resume, ")
                        + std::string(t.engine.isSuspended() ? "suspended" : "running"));
    });
    t.frames(3);
    t.engine.deliverSystem(SystemEvent::suspend);
    t.frames(600);
    EXPECT_EQ(t.engine.frameCount(), 3u);
    t.engine.deliverSystem(SystemEvent::resume);
    t.frames(1);
    EXPECT_EQ(t.engine.frameCount(), 4u);
    EXPECT_EQ(heard, (std::vector<std::string>{"suspend, running", "resume, running"}));
}

}  // namespace
