// The game's font names resolved to font files through "fontmap.json" in the content
// folder ({"name": "fonts/file.ttf", ...}, paths relative to the content folder). A name
// that is not in the map, or whose file does not open, falls back to DejaVu Sans with one
// console line per name. Open fonts are cached per file and pixel size.
#pragma once

#include <map>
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
    static constexpr size_t kMaxMapBytes = size_t(1) << 20;  // it names two fonts
    static constexpr const char* kSystemFallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    FontLibrary(std::string contentDir, engine::Log& log);
    ~FontLibrary();  // closes every font
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font for a game font name at a size in pixels; null only when not even the
    // fallback font opens.
    TTF_Font* font(const std::string& name, int pixelSize);

private:
    TTF_Font* open(const std::string& file, int pixelSize);
    std::string fallbackFile() const;

    std::string m_contentDir;
    engine::Log& m_log;
    std::unordered_map<std::string, std::string> m_files;     // font name to full file path
    std::map<std::pair<std::string, int>, TTF_Font*> m_open;  // (file, size); null: failed
    std::set<std::string> m_reported;
};

}  // namespace platform
