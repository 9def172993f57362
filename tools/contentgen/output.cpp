// Encoding with SDL_image into a side file, then comparing it with what is already there.
#include "output.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace contentgen {

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are on disk, which the comparison needs. A file that cannot
// be opened reads as an empty string.
std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

Output::Output(std::string contentDir) : m_contentDir(std::move(contentDir)) {}

bool Output::png(const std::string& relativePath, const Canvas& picture) {
    // The 0 only fills the quality parameter, which save passes on for JPG alone.
    return save(relativePath, picture, Format::png, 0);
}

bool Output::jpg(const std::string& relativePath, const Canvas& picture, int quality) {
    return save(relativePath, picture, Format::jpg, quality);
}

bool Output::picture(const std::string& relativePath, const Canvas& picture) {
    // The match is exact, so .JPG or .jpeg would be written as PNG.
    const bool isJpg = relativePath.size() > 4 && relativePath.compare(relativePath.size() - 4, 4, ".jpg") == 0;
    return isJpg ? jpg(relativePath, picture) : png(relativePath, picture);
}

// Returns the side file's path and sets `target` to the final one. Both lie in the same folder, so
// the later rename stays within one file system. An error in making folders is not reported here;
// it shows when the write fails.
std::string Output::freshPathFor(const std::string& relativePath, std::string& target) {
    const fs::path path = fs::path(m_contentDir) / relativePath;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    target = path.string();
    return target + ".new";
}

bool Output::bytes(const std::string& relativePath, const std::string& data) {
    std::string target;
    const std::string fresh = freshPathFor(relativePath, target);
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out.write(data.data(), std::streamsize(data.size()));
    // Closing flushes the last bytes, so the test below also sees a late write error, and the
    // comparison then reads a complete file.
    out.close();
    if (!out) {
        std::fprintf(stderr, "contentgen: cannot write %s\n", target.c_str());
        std::error_code error;
        fs::remove(fresh, error);
        ++m_failed;
        return false;
    }
    return replaceIfChanged(fresh, target);
}

void Output::fail(const std::string& relativePath, const std::string& why) {
    std::fprintf(stderr, "contentgen: cannot make %s: %s\n", relativePath.c_str(), why.c_str());
    ++m_failed;
}

bool Output::save(const std::string& relativePath, const Canvas& picture, Format format, int quality) {
    std::string target;
    const std::string fresh = freshPathFor(relativePath, target);
    std::error_code error;

    // SDL only reads the pixels here, whatever the pointer's constness says.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.bytes()), picture.width(),
                                                              picture.height(), 32, picture.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    // The surface borrows the canvas's pixels at four bytes each, so a row of 100 pixels takes
    // 400, and `picture` must stay alive until the surface is freed. SDL_image returns 0 on
    // success.
    bool ok = surface
              && (format == Format::png ? IMG_SavePNG(surface, fresh.c_str())
                                        : IMG_SaveJPG(surface, fresh.c_str(), quality))
                     == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!ok) {
        std::fprintf(stderr, "contentgen: cannot write %s: %s\n", target.c_str(), SDL_GetError());
        // Clears away a partly written side file; an existing target has not been touched at this
        // point.
        fs::remove(fresh, error);
        ++m_failed;
        return false;
    }
    return replaceIfChanged(fresh, target);
}

// Takes over the side file: it is either removed or renamed to the target. One call raises just
// one of the three counters.
bool Output::replaceIfChanged(const std::string& fresh, const std::string& target) {
    std::error_code error;
    if (fs::exists(target, error) && contentsOf(fresh) == contentsOf(target)) {
        fs::remove(fresh, error);
        ++m_unchanged;
        return true;
    }
    // The rename replaces an existing target, so the old file stays in place until the new one is
    // complete.
    fs::rename(fresh, target, error);
    if (error) {
        std::fprintf(stderr, "contentgen: cannot write %s: %s\n", target.c_str(), error.message().c_str());
        fs::remove(fresh, error);
        ++m_failed;
        return false;
    }
    ++m_written;
    return true;
}

}  // namespace contentgen
