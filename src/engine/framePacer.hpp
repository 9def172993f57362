// Paces a window's frames against the real clock. Logic runs in fixed 60 Hz steps that
// follow the clock, and a frame is drawn only after at least one step ran, so the display
// never shows the same game frame twice. After a slow frame every step that is due runs
// before the next draw, so game time (and the music heard with it) stays with the clock;
// only a real stall (the process stopped, a debugger, a machine waking up) of more than a
// quarter second is cut short: the steps beyond it are dropped and counted. Steps in which
// the engine rests (nothing would happen in them) are passed rather than run, however many
// are due: they move game time on, and none of them is dropped. While the application is
// suspended no step is due at all: at its end the pacer starts again from the clock's time,
// so the time away is neither run, passed nor counted as dropped.
#pragma once

#include <cstdint>

#include "engine/platform.hpp"

namespace engine {

// The steps due now: first those passed at rest, then those to run.
struct DueSteps {
    uint64_t resting = 0;
    int run = 0;
};

class FramePacer {
public:
    // A quarter second of logic: further behind, the game skips ahead instead of running
    // every missed step.
    static constexpr int kMaxStepsPerFrame = 15;

    // The first step is due at once.
    explicit FramePacer(Clock& clock);

    // Counts and takes the logic steps due now (none while the next one is still ahead).
    int takeDueSteps() { return takeDueSteps(0).run; }
    // The same when up to `restingSteps` coming steps would do nothing: of the steps due,
    // those are passed, but the last due step always runs, so that input waiting for it
    // meets a step at once.
    DueSteps takeDueSteps(uint64_t restingSteps);
    // Milliseconds until the next step is due; zero or less when one is due already.
    double msUntilNextStep() { return msUntilStep(0); }
    // Milliseconds until the step after the next `stepsAhead` is due.
    double msUntilStep(uint64_t stepsAhead);
    // The next step is due now, whatever time has gone by since the last one.
    void restart();
    // Game time given up to stalls so far, in milliseconds.
    double droppedMs() const { return m_droppedMs; }

private:
    Clock& m_clock;
    double m_nextStepMs;  // on the clock: when the next logic step is due
    double m_droppedMs = 0;
};

}  // namespace engine
