// Text rendering with SDL_ttf's blended (anti-aliased) wrapped renderer, in white.
#include "platform/textCache.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

// Turns a text and a style into a white texture, rendering on the first request and handing back
// the stored result while the entry lives. A request rounds the style to whole pixels, looks the
// key up without copying strings, and renders on a miss. The texture table owns the textures; the
// map here keeps their ids and sizes. Each hit or new entry is stamped in the table with the
// caller's frame, and eviction compares that stamp with its own, so both need the same frame
// count.
int wrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::center: return TTF_WRAPPED_ALIGN_CENTER;
        case engine::TextAlign::right: return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

int textPixelSize(const engine::TextStyle& style) { return std::max(1, int(std::lround(style.size))); }

// 0 stands for no wrap width, so a small positive width such as 0.3 is raised to 1 instead of
// rounding to 0 and turning the width off.
int textWrapPixels(const engine::TextStyle& style) {
    return style.wrapWidth > 0 ? std::max(1, int(std::lround(style.wrapWidth))) : 0;
}

size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string_view>{}(k.font));
    mix(size_t(k.size));
    mix(size_t(k.wrap));
    mix(size_t(k.align));
    return h;
}

TextCache::TextCache(SDL_Renderer* renderer, TextureTable& textures, FontLibrary& fonts)
    : m_renderer(renderer), m_textures(textures), m_fonts(fonts) {}

engine::TextureInfo TextCache::texture(const std::string& text, const engine::TextStyle& style, uint64_t frame) {
    if (text.empty()) return {};
    KeyView key(text, style.font, textPixelSize(style), textWrapPixels(style), style.align);
    auto found = m_entries.find(key);
    if (found == m_entries.end()) {
        engine::TextureInfo made = render(key);
        // A failed render is not stored, so the next request for the same key tries again.
        if (!made.id) return {};
        found = m_entries.emplace(Key{text, style.font, key.size, key.wrap, key.align}, made).first;
    }
    m_textures.use(found->second.id, frame);
    return found->second;
}

void TextCache::evictIdle(uint64_t frame) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The difference is unsigned, so `frame` must not lie before the last use. A text last
        // used in frame 100 stays in frame 400 and goes in frame 401.
        if (frame - m_textures.lastUsedFrame(it->second.id) > kIdleFrames) {
            m_textures.remove(it->second.id);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

engine::TextureInfo TextCache::render(const KeyView& key) {
    TTF_Font* font = m_fonts.font(std::string(key.font), key.size);
    if (!font) return {};
    // The alignment is state of the font object, so it is set before each render and not left from
    // the previous one.
    TTF_SetFontWrappedAlign(font, wrappedAlign(key.align));
    const std::string text(key.text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          Uint32(key.wrap));
    if (!surface) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    engine::TextureInfo info{0, surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!texture) return {};
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    info.id = m_textures.add(texture);
    return info;
}

}  // namespace platform
