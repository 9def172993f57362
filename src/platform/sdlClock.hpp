// Real time for the game: SDL's performance counter for pacing frames, the system clock
// for the current time in whole seconds.
#pragma once

#include <cstdint>

#include "engine/platform.hpp"

namespace platform {

class SdlClock final : public engine::Clock {
public:
    SdlClock();
    double nowMs() override;          // milliseconds since this clock was made
    int64_t epochSeconds() override;  // seconds since 1970

private:
    uint64_t m_start;
    double m_msPerTick;
};

}  // namespace platform
