// The game's font names resolved to font files through "fontmap.json" in the content
// folder ({"name": "fonts/file.ttf", ...}, paths relative to the content folder). A name
// that is not in the map, or whose file does not open, falls back to DejaVu Sans (the
// content's copy, else the system's: the first of them that opens) with one console line per
// name. A font file is read like every other file, whole and bounded, from a regular file
// only (a pipe or a device in its place would stall the font library's own reads), and the
// font library reads it from memory. Open fonts are cached per file and pixel size.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/log.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font files a font map's text names, by font name, as full paths under contentDir; a
// text that is not a JSON object within engine::kMaxJsonDepth maps nothing, and an entry
// that is not a file name is left out, with one console line for each of the first five and
// one more line counting the rest.
std::unordered_map<std::string, std::string> parseFontMap(const std::string& text, const std::string& contentDir,
                                                          engine::Log& log);

class FontLibrary {
public:
    static constexpr const char* kMapFile = "fontmap.json";
    static constexpr size_t kMaxMapBytes = size_t(1) << 20;                  // it names two fonts
    static constexpr size_t kMaxFontBytes = size_t(32) << 20;                // a font of every script is some 20 MiB
    static constexpr const char* kBundledFallback = "fonts/DejaVuSans.ttf";  // in the content folder
    static constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Reads the font map; systemFallback is the system's DejaVu Sans.
    FontLibrary(std::string contentDir, engine::Log& log, std::string systemFallback = kSystemFallback);
    ~FontLibrary();  // closes every font
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font for a game font name at a size in pixels; null only when not even the
    // fallback font opens.
    TTF_Font* font(const std::string& name, int pixelSize);

private:
    TTF_Font* open(const std::string& file, int pixelSize);
    // The file's bytes, read once; null (told once) when it cannot be read.
    const std::string* bytes(const std::string& file);
    TTF_Font* openFallback(int pixelSize);

    std::string m_contentDir;
    engine::Log& m_log;
    std::string m_systemFallback;
    std::unordered_map<std::string, std::string> m_files;  // font name to full file path
    // Every font read from one file reads these bytes for as long as it is open.
    std::map<std::string, std::unique_ptr<const std::string>> m_bytes;  // null: unreadable
    std::map<std::pair<std::string, int>, TTF_Font*> m_open;            // (file, size); null: failed
    std::set<std::string> m_reported;
};

}  // namespace platform
