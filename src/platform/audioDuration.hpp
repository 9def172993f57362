// Playing time of a sound file worked out from its bytes alone, without decoding, for the
// silent audio device of headless runs: MP3 by counting its frames, WAV from its header.
// Also the longest a decoder could make of the bytes, so that the windowed device never
// hands the mixer a small file that would decode to gigabytes.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

// MPEG-1, 2 and 2.5 layer III: frames times samples per frame over the sample rate, after
// any ID3v2 tags and without a leading Xing/Info frame. Empty when no frame is found.
std::optional<double> mp3DurationMs(std::string_view bytes);

// RIFF WAVE: the data chunk's size over the format's bytes per second.
std::optional<double> wavDurationMs(std::string_view bytes);

// Whichever of the two fits the bytes; `fallbackMs` for anything else.
double soundDurationMs(std::string_view bytes, double fallbackMs);

// The longest playing time that any decoder could find in these bytes, to bound what it
// allocates: PCM or float WAV by the sample rate and frame size it plays at, whatever its
// header's byte rate says; MP3 (starting with a frame, after any ID3v2 tags) by its frames,
// plus for every byte outside them as much as the smallest layer III frame could hold. Empty
// for anything else, whose decoded size cannot be told from its bytes.
std::optional<double> longestPlayingMs(std::string_view bytes);

}  // namespace platform
