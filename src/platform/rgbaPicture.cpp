// Reading a surface's pixels into an RgbaPicture, whatever their format.
#include "platform/rgbaPicture.hpp"

#include <SDL.h>

namespace platform {

// Refuses a null or empty surface, then has SDL convert the locked pixels straight into a buffer
// of four bytes a pixel.
std::optional<RgbaPicture> rgbaPictureOf(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    RgbaPicture picture{surface->w, surface->h, std::vector<uint8_t>(size_t(surface->w) * size_t(surface->h) * 4)};
    if (SDL_LockSurface(surface) != 0) return std::nullopt;
    // The source steps by its own pitch, which may include padding; the result steps by width * 4,
    // so 3x2 pixels fill 24 bytes.
    const bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                             surface->pitch, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                             surface->w * 4)
                           == 0;
    SDL_UnlockSurface(surface);
    if (!converted) return std::nullopt;
    return picture;
}

}  // namespace platform
