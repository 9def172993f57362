// PNG writing through libpng at zlib's fastest level, with the "sub" filter, which suits
// the game's flat generated pictures and costs one subtraction a byte.
#include "platform/pngFile.hpp"

#include <SDL.h>
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <png.h>
#include <vector>

namespace platform {

namespace {

// libpng reports a fatal error by a long jump back to the writer; nothing that needs a
// destructor may live between the jump and its target, so the rows are made beforehand.
bool encode(std::FILE* out, const SDL_Surface& rgba, const std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(rgba.w), png_uint_32(rgba.h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool ok = SDL_LockSurface(rgba) == 0;
    if (ok) {
        std::vector<png_bytep> rows(size_t(rgba->h));
        for (int y = 0; y < rgba->h; ++y) rows[size_t(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        ok = out && encode(out, *rgba, rows);
        if (out) ok = std::fclose(out) == 0 && ok;
        if (!ok && out) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace platform
