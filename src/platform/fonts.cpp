// Reading the font map, and opening fonts with SDL_ttf on first use.
#include "platform/fonts.hpp"

#include <SDL_ttf.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/files.hpp"

namespace platform {

FontLibrary::FontLibrary(std::string contentDir, engine::Log& log) : m_contentDir(std::move(contentDir)), m_log(log) {
    const std::string mapPath = joinPath(m_contentDir, kMapFile);
    std::ifstream in(mapPath);
    if (!in) {
        m_log.line("fonts: no font map at " + mapPath);
        return;
    }
    nlohmann::json map = nlohmann::json::parse(in, nullptr, false);
    if (!map.is_object()) {
        m_log.line("fonts: the font map is not a JSON object: " + mapPath);
        return;
    }
    for (auto& [name, file] : map.items()) {
        if (file.is_string())
            m_files[name] = joinPath(m_contentDir, file.get<std::string>());
        else
            m_log.line("fonts: the font map's entry for " + name + " is not a file name");
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : m_open)
        if (font) TTF_CloseFont(font);
}

TTF_Font* FontLibrary::font(const std::string& name, int pixelSize) {
    auto mapped = m_files.find(name);
    if (mapped != m_files.end()) {
        if (TTF_Font* f = open(mapped->second, pixelSize)) return f;
    }
    // "" asks for the default font on purpose (the engine's own panels); anything else unknown is told once.
    if (!name.empty() && m_reported.insert(name).second) {
        m_log.line(mapped == m_files.end()
                       ? "fonts: no font for " + name + ", using DejaVu Sans"
                       : "fonts: cannot open " + mapped->second + " for " + name + ", using DejaVu Sans");
    }
    return open(fallbackFile(), pixelSize);
}

TTF_Font* FontLibrary::open(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    auto found = m_open.find(key);
    if (found != m_open.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) m_log.line("fonts: cannot open " + file + ": " + TTF_GetError());
    m_open.emplace(std::move(key), font);
    return font;
}

std::string FontLibrary::fallbackFile() const {
    std::string bundled = joinPath(m_contentDir, "fonts/DejaVuSans.ttf");
    return ::access(bundled.c_str(), R_OK) == 0 ? bundled : kSystemFallback;
}

}  // namespace platform
