// Timers, tweens and owners: order, cancelling from inside callbacks, and nothing firing
// for an owner that is gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime.hpp"

using namespace engine;

namespace {

// Drives a Runtime by hand, without an engine, and keeps each log line in said. The log writes to
// said and the runtime is built from the log, so the members must stay in this order.
struct Clocked {
    std::vector<std::string> said;
    Log log{[this](const std::string& s) { said.push_back(s); }};
    Runtime runtime{log};
    double now = 0;
    void frames(int n) {
        // The time is set first, then frame listeners, timers and tweens run, so callbacks see the
        // time of the current frame.
        for (int i = 0; i < n; ++i) {
            now += 1000.0 / 60.0;
            runtime.setTime(now);
            runtime.runFrameListeners();
            runtime.updateTimers(now);
            runtime.updateTweens(now);
        }
    }
    // Rounds up to whole frames: 80 ms is 4.8 frames and runs 5. The small subtraction keeps a
    // rounding error in an exact multiple, such as 100 ms for 6 frames, from adding a seventh.
    void waitMs(double ms) { frames(int(std::ceil(ms / (1000.0 / 60.0) - 1e-9))); }
};

TEST(Timers, FireAfterTheirDelayForTheirIterations) {
    Clocked c;
    std::vector<int> counts;
    c.runtime.performWithDelay(
        kRunOwner, 100, [&](const TimerEvent& e) { counts.push_back(e.count); }, 3);
    c.waitMs(80);
    EXPECT_TRUE(counts.empty());
    // The clock goes from about 83 ms to 333 ms, past the firings due at 100, 200 and 300 ms.
    c.waitMs(250);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    c.waitMs(1000);
    EXPECT_EQ(counts.size(), 3u);
}

TEST(Timers, CancelInsideItsOwnCallbackAndPauseResume) {
    Clocked c;
    int fired = 0;
    // Declared before the timer is made, because the callback captures it by reference and reads
    // the handle that performWithDelay has returned by then.
    TimerHandle h;
    h = c.runtime.performWithDelay(
        kRunOwner, 50,
        [&](const TimerEvent&) {
            ++fired;
            c.runtime.cancel(h);
        },
        0);
    // An iteration count of 0 repeats without end, so an uncancelled timer would have fired about
    // ten times in this wait.
    c.waitMs(500);
    EXPECT_EQ(fired, 1);

    int paused = 0;
    TimerHandle p = c.runtime.performWithDelay(kRunOwner, 100, [&](const TimerEvent&) { ++paused; });
    // Half of the 100 ms has passed at the pause, and 50 ms remain after the resume. The wait of
    // 30 ms runs two frames, 33 ms, and the next two reach 67 ms, where it fires.
    c.waitMs(50);
    c.runtime.pause(p);
    c.waitMs(500);
    EXPECT_EQ(paused, 0);
    c.runtime.resume(p);
    c.waitMs(30);
    EXPECT_EQ(paused, 0);
    c.waitMs(20);
    EXPECT_EQ(paused, 1);
}

TEST(Tweens, MoveToTargetsAndCompleteInStartOrder) {
    Clocked c;
    auto a = std::make_shared<Rectangle>();
    auto b = std::make_shared<Rectangle>();
    std::vector<std::string> order;
    // b is started first although it is named second, so the expected order can come from the
    // start order alone.
    c.runtime.tweenTo(kRunOwner, b, {.time = 100, .x = 100.0f, .onComplete = [&] { order.push_back("b"); }});
    c.runtime.tweenTo(kRunOwner, a, {.time = 100, .alpha = 0.0f, .onComplete = [&] { order.push_back("a"); }});
    c.waitMs(50);
    EXPECT_NEAR(b->x, 50, 10);
    EXPECT_NEAR(a->alpha, 0.5, 0.1);
    c.waitMs(60);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    EXPECT_FLOAT_EQ(b->x, 100);
    EXPECT_FLOAT_EQ(a->alpha, 0);
}

TEST(Tweens, DelayReadsStartValuesWhenTheTweenBegins) {
    Clocked c;
    auto a = std::make_shared<Rectangle>();
    c.runtime.tweenTo(kRunOwner, a, {.time = 100, .delay = 100, .x = 200.0f});
    c.waitMs(50);
    a->x = 100;  // moved by someone else before the tween starts
    // The tween starts at 100 ms from the new x of 100, so at 150 ms it is halfway to 200, at 150.
    // Starting from the value at the call, 0, it would be at 100.
    c.waitMs(100);
    EXPECT_NEAR(a->x, 150, 10);
}

TEST(Tweens, CancellingAnotherInsideACompletionOfTheSameFrame) {
    Clocked c;
    auto a = std::make_shared<Rectangle>();
    std::vector<std::string> order;
    // Both tweens end in the same frame. The first completion reads this handle by reference and
    // must still be able to stop the second one's callback.
    TweenHandle second;
    c.runtime.tweenTo(kRunOwner, a, {.time = 100, .x = 1.0f, .onComplete = [&] {
                                         order.push_back("first");
                                         c.runtime.cancel(second);
                                     }});
    second = c.runtime.tweenTo(kRunOwner, a,
                               {.time = 100, .y = 1.0f, .onComplete = [&] { order.push_back("second"); }});
    c.waitMs(200);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
}

TEST(Tweens, RemovedTargetEndsSilently) {
    Clocked c;
    auto a = std::make_shared<Rectangle>();
    bool completed = false;
    TweenHandle h = c.runtime.tweenTo(kRunOwner, a, {.time = 100, .x = 1.0f, .onComplete = [&] { completed = true; }});
    // The tween does not keep its target alive, so dropping the test's pointer destroys the
    // rectangle while the tween is running.
    a.reset();
    c.waitMs(200);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(c.runtime.isRunning(h));
}

TEST(Owners, ReleaseCancelsEverythingAndNamesTheLeaks) {
    Clocked c;
    OwnerId scene = c.runtime.newOwner("scene demo");
    auto a = std::make_shared<Rectangle>();
    int fired = 0;
    c.runtime.performWithDelay(scene, 10, [&](const TimerEvent&) { ++fired; });
    c.runtime.tweenTo(scene, a, {.time = 10, .x = 5.0f, .onComplete = [&] { ++fired; }});
    c.runtime.addFrameListener(scene, [&] { ++fired; });
    c.runtime.addKeyListener(scene, [&](const KeyEvent&) { return ++fired > 0; });
    EXPECT_EQ(c.runtime.pendingCount(scene), 4u);
    c.runtime.releaseOwner(scene);
    // Long enough for the 10 ms timer and tween and the frame listener to have fired, had any of
    // them survived the release; the key sent next tests the key listener.
    c.waitMs(100);
    c.runtime.dispatchKey({"back", false});
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(c.runtime.pendingCount(scene), 0u);
    // One line for each kind of thing left behind. This is an ASSERT because said[0] is read next.
    ASSERT_EQ(c.said.size(), 4u);
    EXPECT_EQ(c.said[0], "leak: scene demo left 1 timer behind; cancelled");
}

TEST(Owners, ReleasingDuringAFrameStopsTheRestOfThatFrame) {
    Clocked c;
    OwnerId scene = c.runtime.newOwner("scene");
    int later = 0;
    c.runtime.performWithDelay(kRunOwner, 10, [&](const TimerEvent&) { c.runtime.releaseOwner(scene); });
    c.runtime.performWithDelay(scene, 10, [&](const TimerEvent&) { ++later; });
    // Both timers fall due in the first frame, and the one started first releases the owner of the
    // other while the timers are being run.
    c.waitMs(50);
    EXPECT_EQ(later, 0);
}

TEST(Keys, NewestListenerFirstUntilHandled) {
    Clocked c;
    std::vector<std::string> seen;
    c.runtime.addKeyListener(kRunOwner, [&](const KeyEvent&) {
        seen.push_back("old");
        return true;
    });
    auto h = c.runtime.addKeyListener(kRunOwner, [&](const KeyEvent& e) {
        seen.push_back("new");
        return e.key == "back";
    });
    // The newer listener handles "back", so the older one is not asked. It passes on "a", which
    // then reaches the older one, and after its removal "back" does too.
    EXPECT_TRUE(c.runtime.dispatchKey({"back", false}));
    EXPECT_TRUE(c.runtime.dispatchKey({"a", false}));
    c.runtime.removeListener(h);
    c.runtime.dispatchKey({"back", false});
    EXPECT_EQ(seen, (std::vector<std::string>{"new", "new", "old", "old"}));
}

}  // namespace
