// Stretched copies of pictures for SDL's software renderer. A picture drawn larger or smaller
// than it is gets stretched anew, with bilinear filtering, at every copy: the dearest part of
// a room or a menu scaled to the window. A picture drawn at one size frame after frame (a
// background, a panel) is stretched once into a texture of that size, which is then copied
// 1:1. The stretch is SDL's own copy into the texture, so the pixels are the same.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/textureTable.hpp"

namespace platform {

class ScaledCopies {
public:
    static constexpr uint64_t kIdleFrames = 30;

    explicit ScaledCopies(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // `src` of `texture` stretched to `size` (whole pixels), made when the same stretch was
    // also asked for in the frame before; null until then, or when it cannot be made. The id
    // tells a texture from a later one that SDL happens to give the same address.
    SDL_Texture* find(engine::TextureId id, SDL_Texture* texture, const SDL_Rect& src, SDL_Point size, uint64_t frame);
    // Destroys the copies not asked for during the last kIdleFrames frames.
    void evictIdle(uint64_t frame);
    size_t size() const;  // the copies made

private:
    struct Key {
        engine::TextureId id;
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_Point size;
        bool operator==(const Key& o) const {
            return id == o.id && texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w
                   && src.h == o.src.h && size.x == o.size.x && size.y == o.size.y;
        }
    };
    struct Hash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;
        uint64_t lastFrame = 0;
    };
    SDL_Texture* stretch(SDL_Texture* texture, const SDL_Rect& src, SDL_Point size);

    SDL_Renderer* m_renderer;
    std::unordered_map<Key, Entry, Hash> m_entries;
};

}  // namespace platform
