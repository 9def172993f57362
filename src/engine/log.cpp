// Console lines to standard error, optionally kept for inspection.
#include "engine/log.hpp"

#include <cstdio>

namespace engine {

Log::Log() : m_sink([](const std::string& s) { std::fprintf(stderr, "%s\n", s.c_str()); }) {}

Log::Log(Sink sink) : m_sink(std::move(sink)) {}

void Log::line(const std::string& text) {
    // Recording does not depend on the sink, so an empty sink silences the console while lines are
    // still kept.
    if (m_recording) m_recorded.push_back(text);
    if (m_sink) m_sink(text);
}

void Log::fault(const std::string& text) {
    // Counted before the line goes out, so a sink that asks already sees this fault.
    ++m_faultCount;
    m_lastFault = text;
    line(text);
}

void Log::setSink(Sink sink) { m_sink = std::move(sink); }

void Log::setRecording(bool on) {
    m_recording = on;
    // Switching off discards what was kept.
    if (!on) m_recorded.clear();
}

}  // namespace engine
