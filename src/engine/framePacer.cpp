// The step count of a paced frame: every step whose time has come, bounded after a stall.
#include "engine/framePacer.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace engine {

FramePacer::FramePacer(Clock& clock) : m_clock(clock), m_nextStepMs(clock.nowMs()) {}

int FramePacer::takeDueSteps() {
    const double now = m_clock.nowMs();
    if (now < m_nextStepMs) return 0;
    int steps = int(std::floor((now - m_nextStepMs) / Engine::kFrameMs)) + 1;
    if (steps > kMaxStepsPerFrame) {
        // Whole steps are dropped, so the steps keep their place on the clock.
        const double skipped = (steps - kMaxStepsPerFrame) * Engine::kFrameMs;
        m_droppedMs += skipped;
        m_nextStepMs += skipped;
        steps = kMaxStepsPerFrame;
    }
    m_nextStepMs += steps * Engine::kFrameMs;
    return steps;
}

double FramePacer::msUntilNextStep() { return m_nextStepMs - m_clock.nowMs(); }

}  // namespace engine
