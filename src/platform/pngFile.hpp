// Screenshots as PNG files, written for speed rather than size: a scenario takes dozens of
// them and the checks that read them compare pixels, so the fastest compression that still
// keeps a file to a fraction of its raw size is the right trade.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace platform {

// A picture in memory, four bytes a pixel (red, green, blue, alpha), its rows one after
// another without padding.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The surface's pixels (any format SDL converts from) as an RgbaPicture; nullopt when SDL
// cannot convert them.
std::optional<RgbaPicture> rgbaPictureOf(SDL_Surface* surface);

// Writes the picture as an 8-bit RGBA PNG: nothing when written, else why not (the system's
// or the encoder's words), with no file of its own left behind.
std::optional<std::string> writePng(const RgbaPicture& picture, const std::string& path);

// Writes the surface's pixels as writePng() above does; false when it cannot.
bool writePng(SDL_Surface* surface, const std::string& path);

}  // namespace platform
