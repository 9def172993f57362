// Reading the font map, and opening fonts with SDL_ttf on first use.
#include "platform/fonts.hpp"

#include <SDL_ttf.h>

#include "engine/boundedJson.hpp"
#include "platform/files.hpp"

namespace platform {

namespace {

// A damaged map may hold any number of bad entries with names of any length: the console is
// told of the first few, names cut short, and of how many more there were.
constexpr int kToldBadEntries = 5;
constexpr size_t kToldNameLength = 80;

}  // namespace

std::unordered_map<std::string, std::string> parseFontMap(const std::string& text, const std::string& contentDir,
                                                          engine::Log& log) {
    std::unordered_map<std::string, std::string> files;
    engine::BoundedJson map = engine::parseBoundedJson(text);
    if (!map.ok() || !map.value.is_object()) {
        log.line(std::string("fonts: the font map ") + (map.ok() ? "is not a JSON object" : map.problem));
        return files;
    }
    int bad = 0;
    for (auto& [name, file] : map.value.items()) {
        if (file.is_string())
            files[name] = joinPath(contentDir, file.get<std::string>());
        else if (++bad <= kToldBadEntries)
            log.line("fonts: the font map's entry for " + name.substr(0, kToldNameLength) + " is not a file name");
    }
    if (bad > kToldBadEntries)
        log.line("fonts: " + std::to_string(bad - kToldBadEntries)
                 + " more entries of the font map are not file names");
    return files;
}

FontLibrary::FontLibrary(std::string contentDir, engine::Log& log, std::string systemFallback)
    : m_contentDir(std::move(contentDir)), m_log(log), m_systemFallback(std::move(systemFallback)) {
    const std::string mapPath = joinPath(m_contentDir, kMapFile);
    engine::FileRead read = readWholeFile(mapPath, kMaxMapBytes);
    if (!read.ok()) {
        m_log.line("fonts: the font map " + mapPath + " " + engine::fileReadProblem(read, kMaxMapBytes));
        return;
    }
    m_files = parseFontMap(read.text, m_contentDir, m_log);
}

FontLibrary::~FontLibrary() {
    // Before the bytes they read go.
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
    return openFallback(pixelSize);
}

TTF_Font* FontLibrary::openFallback(int pixelSize) {
    // A damaged copy in the content is passed over for the system's.
    for (const std::string& file : {joinPath(m_contentDir, kBundledFallback), m_systemFallback})
        if (TTF_Font* f = open(file, pixelSize)) return f;
    return nullptr;
}

const std::string* FontLibrary::bytes(const std::string& file) {
    auto found = m_bytes.find(file);
    if (found != m_bytes.end()) return found->second.get();
    engine::FileRead read = readWholeFile(file, kMaxFontBytes);
    if (!read.ok() && read.status != engine::FileRead::Status::missing)
        m_log.line("fonts: cannot read " + file + ": it " + engine::fileReadProblem(read, kMaxFontBytes));
    auto& kept = m_bytes[file];
    if (read.ok()) kept = std::make_unique<const std::string>(std::move(read.text));
    return kept.get();
}

TTF_Font* FontLibrary::open(const std::string& file, int pixelSize) {
    auto key = std::make_pair(file, pixelSize);
    auto found = m_open.find(key);
    if (found != m_open.end()) return found->second;
    TTF_Font* font = nullptr;
    if (const std::string* data = bytes(file)) {
        // The font closes the stream when it is closed; the bytes stay until the library goes.
        font = TTF_OpenFontRW(SDL_RWFromConstMem(data->data(), int(data->size())), 1, pixelSize);
        if (!font) m_log.line("fonts: cannot open " + file + ": " + TTF_GetError());
    }
    m_open.emplace(std::move(key), font);
    return font;
}

}  // namespace platform
