// Frame pacing against a clock moved by hand: a frame on time runs one step, an early wake
// none (so nothing is drawn twice), a slow frame every step it missed, and a stall no more
// than a quarter second of steps, the rest dropped in whole steps.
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
