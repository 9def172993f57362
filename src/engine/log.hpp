// The console. Every diagnostic line of the engine and the game goes through one Log, so
// that tests can read what was said and the game can keep quiet in benchmarks.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    Log();                                   // writes to standard error
    explicit Log(Sink sink);
    void line(const std::string& text);      // one console line
    void setSink(Sink sink);
    // Keeps the lines said from now on, besides passing them on (for tests and dumps).
    void setRecording(bool on);
    const std::vector<std::string>& recorded() const { return m_recorded; }

private:
    Sink m_sink;
    bool m_recording = false;
    std::vector<std::string> m_recorded;
};

}  // namespace engine
