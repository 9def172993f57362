// A picture's pixels in memory as four bytes a pixel (red, green, blue, alpha), its rows one
// after another without padding: a frame on its way to a PNG file, or a small picture kept
// for the software renderer's own light fill.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct SDL_Surface;

namespace platform {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

// The surface's pixels (any format SDL converts from) as an RgbaPicture; nullopt when SDL
// cannot convert them.
std::optional<RgbaPicture> rgbaPictureOf(SDL_Surface* surface);

}  // namespace platform
