// The recorder's lines. Frames are written as gaps between inputs, split so that no line
// asks for more than a frames command takes; each gap says the frame it reaches, so a
// person reading a bug report can find the moment a touch arrived.
#include "engine/inputRecorder.hpp"

#include "engine/scenario.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {

namespace {

constexpr uint64_t kMostFramesALine = 216'000;  // the bound of the scenario's frames command

const char* phaseName(TouchEvent::Phase phase) {
    switch (phase) {
        case TouchEvent::Phase::began: return "began";
        case TouchEvent::Phase::moved: return "moved";
        case TouchEvent::Phase::ended: return "ended";
        case TouchEvent::Phase::cancelled: return "cancelled";
    }
    return "cancelled";
}

const char* systemLine(SystemEvent event) {
    switch (event) {
        case SystemEvent::suspend: return "suspend";
        case SystemEvent::resume: return "resume";
        case SystemEvent::exit: return "quit";
    }
    return "quit";
}

// One word of a command: as it is when the scenario reads it back whole, else in quotes.
std::string word(const std::string& text) {
    const bool plain = !text.empty() && text[0] != '#' && std::none_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '\\';
    });
    return plain ? text : quoteScenarioText(text);
}

// As the scenario reads a number: through double, then to the engine's float.
float readBack(const std::string& text) {
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return float(value);
}

}  // namespace

InputRecorder::InputRecorder(RecordingDef def) : m_def(std::move(def)), m_openingBytes(opening().size()) {}

std::string InputRecorder::opening() const {
    std::string out;
    for (std::string line : m_def.about) {
        // A path with a line break in it must not end the comment and start a command.
        std::replace_if(
            line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        out += line.empty() ? "#\n" : "# " + line + "\n";
    }
    return out;
}

std::string InputRecorder::formatCoordinate(float value) {
    char buffer[64];
    auto shortest = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, shortest.ptr);
    // The shortest text of a float can, read through double, round to its neighbour; the
    // float's exact value as a double never does.
    if (readBack(text) == value) return text;
    auto exact = std::to_chars(buffer, buffer + sizeof buffer, double(value));
    return std::string(buffer, exact.ptr);
}

void InputRecorder::advanceTo(uint64_t frames, std::string& out) const {
    uint64_t at = m_framesWritten;
    while (at < frames) {
        const uint64_t step = std::min(frames - at, kMostFramesALine);
        at += step;
        out += "frames " + std::to_string(step) + "  # frame " + std::to_string(at) + "\n";
    }
}

void InputRecorder::add(const DeliveredInput& input) {
    if (input.framesBefore > m_framesWritten) {
        advanceTo(input.framesBefore, m_body);
        m_framesWritten = input.framesBefore;
        m_frameStarted = false;
    }
    if (input.atFrameStart && !m_frameStarted) {
        m_body += "framestart\n";
        m_frameStarted = true;
    }
    switch (input.kind) {
        case DeliveredInput::Kind::touch:
            m_body += std::string("touch ") + phaseName(input.phase) + " " + std::to_string(input.touchId) + " "
                      + formatCoordinate(input.position.x) + " " + formatCoordinate(input.position.y) + "\n";
            break;
        case DeliveredInput::Kind::zoom:
            m_body += "zoom " + formatCoordinate(input.position.x) + " " + formatCoordinate(input.position.y) + " "
                      + formatCoordinate(input.factor) + "\n";
            break;
        case DeliveredInput::Kind::key: m_body += "key " + word(input.key) + (input.down ? " down\n" : " up\n"); break;
        case DeliveredInput::Kind::system:
            m_body += std::string(systemLine(input.system)) + "\n";
            if (input.system == SystemEvent::suspend) m_suspendedSinceWrite = true;
            break;
    }
}

std::string InputRecorder::text(uint64_t framesNow, const std::optional<RecordingEnd>& end) const {
    std::string out = opening();
    out += m_body;
    advanceTo(framesNow, out);
    out += "dump " + word(m_def.dumpFile) + "\n";
    if (end) {
        out += "expect scene " + word(end->scene) + "\n";
        for (const auto& [field, value] : end->state) out += "expect state " + word(field) + " " + word(value) + "\n";
    }
    return out;
}

bool InputRecorder::takePastReplayBound() {
    if (m_toldPastBound || m_openingBytes + m_body.size() <= kMaxScenarioBytes) return false;
    m_toldPastBound = true;
    return true;
}

bool InputRecorder::isWriteDue(uint64_t framesNow) const {
    return m_suspendedSinceWrite || framesNow >= m_lastWrite + m_def.writeEveryFrames;
}

void InputRecorder::markWritten(uint64_t framesNow) {
    m_lastWrite = framesNow;
    m_suspendedSinceWrite = false;
}

}  // namespace engine
