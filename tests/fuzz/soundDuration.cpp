// A sound file's bytes as the audio devices read them before any decoder does: whatever
// they hold, the playing time found and the longest a decoder could find are finite numbers
// of milliseconds, never negative, and an MP3's longest is never shorter than its frames.
#include <cmath>

#include "fuzzSupport.hpp"
#include "platform/audioDuration.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr double kFallbackMs = 1000;
    std::string bytes = fuzz::textOf(data, size);
    double ms = platform::soundDurationMs(bytes, kFallbackMs);
    fuzz::require(std::isfinite(ms) && ms >= 0, "a playing time is a finite, non-negative number");
    std::optional<double> longest = platform::longestPlayingMs(bytes);
    if (!longest) return 0;
    fuzz::require(std::isfinite(*longest) && *longest >= 0, "the longest time is a finite, non-negative number");
    if (std::optional<double> frames = platform::mp3DurationMs(bytes); frames && bytes.substr(0, 4) != "RIFF")
        fuzz::require(*longest >= *frames, "an MP3's longest time holds all its frames");
    return 0;
}
