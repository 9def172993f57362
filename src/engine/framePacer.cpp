// The step count of a paced frame: every step whose time has come, bounded after a stall.
#include "engine/framePacer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"

namespace engine {

FramePacer::FramePacer(Clock& clock) : m_clock(clock), m_nextStepMs(clock.nowMs()) {}

DueSteps FramePacer::takeDueSteps(uint64_t restingSteps) {
    const double now = m_clock.nowMs();
    if (now < m_nextStepMs) return {};
    const auto due = uint64_t(std::floor((now - m_nextStepMs) / Engine::kFrameMs)) + 1;
    DueSteps steps;
    steps.resting = std::min(restingSteps, due - 1);
    uint64_t run = due - steps.resting;
    if (run > uint64_t(kMaxStepsPerFrame)) {
        // Whole steps are dropped, so the steps keep their place on the clock.
        const double skipped = double(run - kMaxStepsPerFrame) * Engine::kFrameMs;
        m_droppedMs += skipped;
        m_nextStepMs += skipped;
        run = kMaxStepsPerFrame;
    }
    steps.run = int(run);
    m_nextStepMs += double(steps.resting + run) * Engine::kFrameMs;
    return steps;
}

void FramePacer::restart() { m_nextStepMs = m_clock.nowMs(); }

double FramePacer::msUntilStep(uint64_t stepsAhead) {
    return m_nextStepMs + double(stepsAhead) * Engine::kFrameMs - m_clock.nowMs();
}

}  // namespace engine
