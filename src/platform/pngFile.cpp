// PNG writing through libpng at zlib's fastest level, with the "sub" filter, which suits
// the game's flat generated pictures and costs one subtraction a byte. The bytes go out
// through our own write function, so that a full disk is reported by its errno rather than
// by libpng's bare "write error".
#include "platform/pngFile.hpp"

#include <SDL.h>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <png.h>

namespace platform {

namespace {

// Where the encoder's bytes go, and what went wrong first.
struct Output {
    std::FILE* file = nullptr;
    char reason[256] = {};
};

void keepReason(Output& out, const char* reason) {
    if (!out.reason[0]) std::snprintf(out.reason, sizeof out.reason, "%s", reason);
}

void writeBytes(png_structp png, png_bytep data, size_t length) {
    Output& out = *static_cast<Output*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, out.file) != length) {
        keepReason(out, std::strerror(errno));
        png_error(png, "write failed");
    }
}

void flushBytes(png_structp png) {
    Output& out = *static_cast<Output*>(png_get_io_ptr(png));
    if (std::fflush(out.file) != 0) {
        keepReason(out, std::strerror(errno));
        png_error(png, "flush failed");
    }
}

void encoderError(png_structp png, png_const_charp message) {
    keepReason(*static_cast<Output*>(png_get_error_ptr(png)), message);
    png_longjmp(png, 1);
}

void encoderWarning(png_structp, png_const_charp) {}

// libpng reports a fatal error by a long jump back to the writer; nothing that needs a
// destructor may live between the jump and its target, so the rows are made beforehand.
bool encode(Output& out, const RgbaPicture& picture, const std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, encoderError, encoderWarning);
    if (!png) {
        keepReason(out, "the encoder could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        keepReason(out, "the encoder could not start");
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, writeBytes, flushBytes);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_set_rows(png, info, const_cast<png_bytepp>(rows.data()));
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// Only a file of our own goes: a failed write to a device (a full disk's stand-in) or to
// anything else that is not a plain file leaves it as it was.
void removeFailed(const std::string& path) {
    std::error_code error;
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular)
        std::filesystem::remove(path, error);
}

}  // namespace

std::optional<std::string> writePng(const RgbaPicture& picture, const std::string& path) {
    if (picture.width <= 0 || picture.height <= 0
        || picture.pixels.size() != size_t(picture.width) * size_t(picture.height) * 4)
        return "the picture is empty or its size is wrong";
    std::vector<png_bytep> rows(size_t(picture.height));
    for (size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(picture.pixels.data()) + y * size_t(picture.width) * 4;
    Output out;
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) return std::string(std::strerror(errno));
    bool ok = encode(out, picture, rows);
    if (std::fclose(out.file) != 0 && ok) {
        keepReason(out, std::strerror(errno));
        ok = false;
    }
    if (ok) return std::nullopt;
    removeFailed(path);
    return std::string(out.reason[0] ? out.reason : "the encoder failed");
}

bool writePng(SDL_Surface* surface, const std::string& path) {
    std::optional<RgbaPicture> picture = rgbaPictureOf(surface);
    return picture && !writePng(*picture, path);
}

}  // namespace platform
