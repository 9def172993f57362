// Rendered texts as white textures (the engine tints them), cached by text and style. A
// text that has not been drawn or asked for during kIdleFrames frames is dropped, so that
// changing texts (a clock, a counter) do not pile up: memory stays flat.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform.hpp"
#include "platform/fonts.hpp"
#include "platform/textureTable.hpp"

struct SDL_Renderer;

namespace platform {

class TextCache {
public:
    static constexpr uint64_t kIdleFrames = 300;

    TextCache(SDL_Renderer* renderer, TextureTable& textures, FontLibrary& fonts);

    // The texture of `text` in `style`, made on first use; {} for an empty text or a
    // font that cannot be opened. Wrapping honours '\n' in every case and the wrap width
    // when it is above 0; the lines are aligned as the style says.
    engine::TextureInfo texture(const std::string& text, const engine::TextStyle& style, uint64_t frame);
    // Destroys the textures last used more than kIdleFrames before `frame`.
    void evictIdle(uint64_t frame);
    size_t size() const { return m_entries.size(); }

private:
    struct Key {
        std::string text;
        std::string font;
        int size;
        int wrap;
        engine::TextAlign align;
    };
    struct KeyView {
        std::string_view text;
        std::string_view font;
        int size;
        int wrap;
        engine::TextAlign align;
        KeyView(const Key& k) : text(k.text), font(k.font), size(k.size), wrap(k.wrap), align(k.align) {}
        KeyView(std::string_view t, std::string_view f, int s, int w, engine::TextAlign a)
            : text(t), font(f), size(s), wrap(w), align(a) {}
    };
    // Transparent, so that a lookup builds no strings.
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.size == b.size && a.wrap == b.wrap && a.align == b.align && a.text == b.text && a.font == b.font;
        }
    };
    engine::TextureInfo render(const KeyView& key);

    SDL_Renderer* m_renderer;
    TextureTable& m_textures;
    FontLibrary& m_fonts;
    std::unordered_map<Key, engine::TextureInfo, Hash, Equal> m_entries;
};

// A style's size and wrap width in whole pixels, as the cache keys and renders them.
int textPixelSize(const engine::TextStyle& style);
int textWrapPixels(const engine::TextStyle& style);

}  // namespace platform
