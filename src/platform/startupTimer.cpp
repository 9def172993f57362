// Reading the process's age from the kernel, and the start-up line.
#include "platform/startupTimer.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace platform {

namespace {

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// How long the process had run when main began: the kernel keeps its start in clock ticks
// since boot (so this reads up to a tick long); 0 where that record cannot be read.
double processAgeAtMainMs() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces; the start time is the 20th field after it.
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 0; i < 20; ++i) fields >> field;
    const long ticks = sysconf(_SC_CLK_TCK);
    timespec boot{};
    if (!fields || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return 0;
    const double startedMs = std::strtod(field.c_str(), nullptr) * 1000.0 / double(ticks);
    return std::max(0.0, double(boot.tv_sec) * 1000.0 + double(boot.tv_nsec) / 1e6 - startedMs);
}

}  // namespace

StartupTimer::StartupTimer() : m_mainBegan(SteadyClock::now()), m_ageAtMainMs(processAgeAtMainMs()) {}

void StartupTimer::gameBegins() { m_gameBegan = SteadyClock::now(); }

void StartupTimer::gameStarted() {
    m_gameMs = msSince(m_gameBegan);
    m_started = SteadyClock::now();
}

void StartupTimer::frameReady() {
    if (m_ready) return;
    m_ready = true;
    m_gameMs += msSince(m_started);
}

void StartupTimer::frameShown(engine::Log& log) {
    if (m_shown) return;
    m_shown = true;
    const double totalMs = m_ageAtMainMs + msSince(m_mainBegan);
    log.line("startup to first frame: " + std::to_string(std::lround(totalMs)) + " ms (game "
             + std::to_string(std::lround(m_gameMs)) + " ms)");
}

}  // namespace platform
