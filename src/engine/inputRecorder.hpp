// Play written down as a scenario: every touch, zoom, key and system event the engine delivers,
// with the logic frames run between them, in the scenario language, so that a session a
// player had (in a window or headless) replays headless through --script and ends in the
// same state. The recorder only builds text; whoever owns it writes the file.
//
// Input the test driver delivers between two frames is written as it is (`touch`, `zoom`,
// `key NAME down|up`, `suspend`, `resume`, `quit`); input a window queues arrives as a frame begins,
// with that frame's time, and is written after a `framestart`, which replays it the same way.
// Coordinates are written with as many digits as it takes for them to read back as the very
// same floats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

struct RecordingDef {
    std::vector<std::string> about;           // comment lines that open the file, without "# "
    std::string dumpFile = "recording.json";  // where a replay's closing dump goes
    uint64_t writeEveryFrames = 300;          // a copy is due after this much play (5 s)
};

// Where a run ended, which its replay must reach too.
struct RecordingEnd {
    std::string scene;                                       // the current scene's key
    std::vector<std::pair<std::string, std::string>> state;  // game state fields and their values
};

class InputRecorder {
public:
    explicit InputRecorder(RecordingDef def = {});

    // Appends the lines of one delivered input (the frames before it first).
    void add(const DeliveredInput& input);
    // The whole scenario once framesNow frames have run: the opening comments, the input so
    // far, the frames since the last of it and a closing dump; after the dump, for the run's
    // last copy, the checks that the replay ended where the run did.
    std::string text(uint64_t framesNow, const std::optional<RecordingEnd>& end = std::nullopt) const;
    // True once, when the input written has just grown past what a replay reads
    // (kMaxScenarioBytes), so that the player is told while recording.
    bool takePastReplayBound();
    // Whether a copy of the file is due: after writeEveryFrames frames since the last, or a suspend.
    bool isWriteDue(uint64_t framesNow) const;
    // A copy of text(framesNow) was written.
    void markWritten(uint64_t framesNow);

    // A coordinate as the scenario parser reads it back to the same float.
    static std::string formatCoordinate(float value);

private:
    void advanceTo(uint64_t frames, std::string& out) const;
    std::string opening() const;  // the comments that open the file

    RecordingDef m_def;
    size_t m_openingBytes = 0;
    std::string m_body;            // the input's lines so far
    uint64_t m_framesWritten = 0;  // frames the body runs
    bool m_frameStarted = false;   // the body's last line is framestart's input for frame m_framesWritten + 1
    uint64_t m_lastWrite = 0;      // the frame at which the file was last written
    bool m_suspendedSinceWrite = false;
    bool m_toldPastBound = false;
};

}  // namespace engine
