// The console. Every diagnostic line of the engine and the game goes through one Log, so
// that tests can read what was said and the game can keep quiet in benchmarks.
//
// A fault is a line about the program's own data that play survives (a stand-in takes the
// place of what is missing) but that must not ship: a player sees the one console line,
// while scenarios and tests count faults and fail on them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    Log();  // writes to standard error
    explicit Log(Sink sink);
    void line(const std::string& text);   // one console line
    void fault(const std::string& text);  // one console line, counted as a fault
    int faultCount() const { return m_faultCount; }
    const std::string& lastFault() const { return m_lastFault; }  // "" before the first
    void setSink(Sink sink);
    // Keeps the lines said from now on, besides passing them on (for tests and dumps).
    void setRecording(bool on);
    const std::vector<std::string>& recorded() const { return m_recorded; }

private:
    Sink m_sink;
    bool m_recording = false;
    int m_faultCount = 0;
    std::string m_lastFault;
    std::vector<std::string> m_recorded;
};

}  // namespace engine
