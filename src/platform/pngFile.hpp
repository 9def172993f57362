// Screenshots as PNG files, written for speed rather than size: a scenario takes dozens of
// them and the checks that read them compare pixels, so the fastest compression that still
// keeps a file to a fraction of its raw size is the right trade.
#pragma once

#include <string>

struct SDL_Surface;

namespace platform {

// Writes the surface's pixels (any format SDL converts from) as an 8-bit RGBA PNG; false,
// with no file left behind, when it cannot.
bool writePng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
