// The start-up figure: from the process's start to its first presented frame, and the game's
// own share of it (building and starting the game, then the logic steps of that frame), which
// leaves out what SDL and the graphics driver spend on the window, the audio device and
// drawing and presenting the first frame. The first frame shown writes one console line,
// `startup to first frame: N ms (game M ms)`.
#pragma once

#include <chrono>

#include "engine/log.hpp"

namespace platform {

class StartupTimer {
public:
    // Made first thing in main: the process's age then is read from the kernel.
    StartupTimer();

    void gameBegins();   // building the game starts
    void gameStarted();  // the game is built and started
    // Called before every frame is drawn; the game's share ends at the first.
    void frameReady();
    // Called after every frame is presented; the first one writes the console line.
    void frameShown(engine::Log& log);

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point m_mainBegan;
    double m_ageAtMainMs;
    SteadyClock::time_point m_gameBegan;
    SteadyClock::time_point m_started;
    double m_gameMs = 0;
    bool m_ready = false;
    bool m_shown = false;
};

}  // namespace platform
