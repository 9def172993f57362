// Frame pacing against a clock moved by hand: a frame on time runs one step, an early wake
// none (so nothing is drawn twice), a slow frame every step it missed, and a stall no more
// than a quarter second of steps, the rest dropped in whole steps; the steps of a rest are
// passed, never dropped.
#include "engine/framePacer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakePlatform.hpp"

namespace {

using engine::Engine;
using engine::FramePacer;

TEST(FramePacer, RunsEveryDueStepAndNoneEarly) {
    struct Case {
        std::string name;
        std::vector<double> wakes;  // clock times of the loop's turns, in ms
        std::vector<int> steps;     // steps due at each
        double droppedMs = 0;
    };
    const double f = Engine::kFrameMs;
    const Case cases[] = {
        {"on time", {0, 17, 34, 50.5}, {1, 1, 1, 1}},
        {"woken early", {0, 10, 16, 17}, {1, 0, 0, 1}},
        {"a slow frame catches up", {0, 51, 67.5}, {1, 3, 1}},
        {"a long frame under the bound", {0, 240}, {1, 14}},
        {"a stall keeps a quarter second", {0, 1005, 1020}, {1, 15, 1}, 45 * f},
    };
    for (const Case& c : cases) {
        enginetest::FakeClock clock;
        FramePacer pacer(clock);
        std::vector<int> steps;
        for (double wake : c.wakes) {
            clock.now = wake;
            steps.push_back(pacer.takeDueSteps());
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_NEAR(pacer.droppedMs(), c.droppedMs, 1e-6) << c.name;
    }
}

// Steps the engine rests through are passed, however many, and none is dropped; the last due
// step runs, so that input that woke the loop meets a step at once.
TEST(FramePacer, PassesTheStepsOfARestAndRunsTheLastDue) {
    struct Case {
        std::string name;
        uint64_t resting;  // of the coming steps, those that would do nothing
        double wake;       // when the loop woke, in ms after the first step
        uint64_t passed;
        int run;
        double droppedMs = 0;
    };
    const double f = Engine::kFrameMs;
    const Case cases[] = {
        {"woken by input after ten seconds of rest", Engine::kRestsForever, 10000, 599, 1},
        {"woken for the step of a timer", 179, 3000, 179, 1},
        {"woken early", 179, 1000, 59, 1},
        {"woken late past the timer's step", 10, 21.5 * f, 10, 11},
        {"a stall after the timer's step keeps a quarter second", 10, 1000 + 10.5 * f, 10, 15, 45 * f},
        {"nothing due yet", Engine::kRestsForever, 10, 0, 0},
    };
    for (const Case& c : cases) {
        enginetest::FakeClock clock;
        FramePacer pacer(clock);
        ASSERT_EQ(pacer.takeDueSteps(), 1);
        clock.now = c.wake;
        const engine::DueSteps due = pacer.takeDueSteps(c.resting);
        EXPECT_EQ(due.resting, c.passed) << c.name;
        EXPECT_EQ(due.run, c.run) << c.name;
        EXPECT_NEAR(pacer.droppedMs(), c.droppedMs, 1e-6) << c.name;
        // What was taken is behind: the next step keeps its place on the clock.
        EXPECT_GT(pacer.msUntilNextStep(), 0) << c.name;
        EXPECT_LE(pacer.msUntilNextStep(), f + 1e-9) << c.name;
    }
}

TEST(FramePacer, TellsHowLongUntilAStepAhead) {
    enginetest::FakeClock clock;
    FramePacer pacer(clock);
    ASSERT_EQ(pacer.takeDueSteps(), 1);
    clock.now = 5;
    EXPECT_NEAR(pacer.msUntilStep(0), Engine::kFrameMs - 5, 1e-9);
    EXPECT_NEAR(pacer.msUntilStep(179), 3000 - 5, 1e-9);  // the 181st step, three seconds after the first
}

TEST(FramePacer, TellsHowLongUntilTheNextStep) {
    enginetest::FakeClock clock;
    clock.now = 1000;
    FramePacer pacer(clock);
    EXPECT_LE(pacer.msUntilNextStep(), 0);
    EXPECT_EQ(pacer.takeDueSteps(), 1);
    clock.now = 1010;
    EXPECT_NEAR(pacer.msUntilNextStep(), Engine::kFrameMs - 10, 1e-9);
}

}  // namespace
