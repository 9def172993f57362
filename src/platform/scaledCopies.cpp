// A stretch asked for once (a particle growing, a tween in flight) is only noted; it is made
// the second frame in a row, when the size has held.
#include "platform/scaledCopies.hpp"

#include <functional>

namespace platform {

// Keeps one entry per picture part and target size, and owns the texture in it. find() records
// each request and calls stretch() once the size has held; evictIdle() drops entries that went
// unasked, with or without a copy. Both compare the frame numbers they are given, so these must
// come from one rising count.
ScaledCopies::~ScaledCopies() {
    for (auto& [key, entry] : m_entries)
        if (entry.copy) SDL_DestroyTexture(entry.copy);
}

size_t ScaledCopies::Hash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.texture) ^ k.id;
    for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.size.x, k.size.y}) h = h * 1000003u ^ size_t(v);
    return h;
}

SDL_Texture* ScaledCopies::find(engine::TextureId id, SDL_Texture* texture, const SDL_Rect& src, SDL_Point size,
                                uint64_t frame) {
    auto [it, added] = m_entries.try_emplace(Key{id, texture, src, size});
    Entry& entry = it->second;
    // Last asked in frame 7, a request in frame 8 holds (7 + 1 >= 8) and one in frame 9 does not;
    // a second request within frame 7 holds too.
    const bool heldSize = !added && entry.lastFrame + 1 >= frame;
    entry.lastFrame = frame;
    if (!entry.copy && heldSize) entry.copy = stretch(texture, src, size);
    return entry.copy;
}

SDL_Texture* ScaledCopies::stretch(SDL_Texture* texture, const SDL_Rect& src, SDL_Point size) {
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x,
                                          size.y);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(m_renderer);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    // Unblended, so the source's alpha is copied as it is instead of being mixed with the new
    // texture's contents.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const bool ok = SDL_SetRenderTarget(m_renderer, copy) == 0
                    && SDL_RenderCopy(m_renderer, texture, &src, nullptr) == 0;
    SDL_SetRenderTarget(m_renderer, target);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    return copy;
}

size_t ScaledCopies::size() const {
    size_t made = 0;
    for (const auto& [key, entry] : m_entries) made += entry.copy != nullptr;
    return made;
}

void ScaledCopies::evictIdle(uint64_t frame) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // An entry last asked for in frame 10 stays through frame 40 and goes at 41.
        if (it->second.lastFrame + kIdleFrames < frame) {
            if (it->second.copy) SDL_DestroyTexture(it->second.copy);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
