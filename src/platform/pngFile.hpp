// Screenshots as PNG files, written for speed rather than size: a scenario takes dozens of
// them and the checks that read them compare pixels, so the fastest compression that still
// keeps a file to a fraction of its raw size is the right trade.
#pragma once

#include <optional>
#include <string>

#include "platform/rgbaPicture.hpp"

struct SDL_Surface;

namespace platform {

// Writes the picture as an 8-bit RGBA PNG: nothing when written, else why not (the system's
// or the encoder's words), with no file of its own left behind.
std::optional<std::string> writePng(const RgbaPicture& picture, const std::string& path);

// Writes the surface's pixels as writePng() above does; false when it cannot.
bool writePng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
