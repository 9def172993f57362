// Monotonic milliseconds from SDL's performance counter, wall time from time().
#include "platform/sdlClock.hpp"

#include <SDL.h>
#include <ctime>

namespace platform {

SdlClock::SdlClock()
    : m_start(SDL_GetPerformanceCounter()), m_msPerTick(1000.0 / double(SDL_GetPerformanceFrequency())) {}

double SdlClock::nowMs() { return double(SDL_GetPerformanceCounter() - m_start) * m_msPerTick; }

int64_t SdlClock::epochSeconds() { return int64_t(std::time(nullptr)); }

}  // namespace platform
