// The renderer's textures behind engine::TextureId handles. An id holds a slot index and
// the slot's generation, so the id of a texture that was dropped (an evicted text) finds
// nothing instead of another texture that took its slot. A slot is either a texture of its
// own (owned) or a region of a texture held by another slot (a picture on an atlas page).
// Only the platform's own files include this header, so it may name SDL's types.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/platform.hpp"

namespace platform {

// A picture's place in the texture that holds it (the whole texture, or a part of an atlas
// page), in texture pixels.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    SDL_Rect area{0, 0, 0, 0};
    int textureWidth = 0;
    int textureHeight = 0;
};

class TextureTable {
public:
    TextureTable();
    ~TextureTable();  // destroys every texture still held
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    // Takes ownership; 0 (with the texture destroyed) only when every slot is taken.
    engine::TextureId add(SDL_Texture* texture);
    // A part of `texture`, which some other slot owns and which must outlive this one; 0
    // when every slot is taken.
    engine::TextureId addRegion(SDL_Texture* texture, SDL_Rect area);
    void remove(engine::TextureId id);              // destroys an owned texture; a stale id is ignored
    SDL_Texture* find(engine::TextureId id) const;  // null for 0 or a stale id
    // Where the id's picture lies, also noting that it is used in frame `frame`; null for 0
    // or a stale id.
    const TextureRegion* use(engine::TextureId id, uint64_t frame) {
        Slot* slot = slotOf(id);
        if (!slot) return nullptr;
        slot->lastUsedFrame = frame;
        return &slot->region;
    }
    uint64_t lastUsedFrame(engine::TextureId id) const;

private:
    static constexpr uint32_t kIndexBits = 20;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

    struct Slot {
        TextureRegion region;
        bool owned = false;
        uint32_t generation = 0;
        uint64_t lastUsedFrame = 0;
    };
    engine::TextureId fill(const TextureRegion& region, bool owned);
    Slot* slotOf(engine::TextureId id) {
        uint32_t index = id & kIndexMask;
        if (index == 0 || index >= m_slots.size()) return nullptr;
        Slot& slot = m_slots[index];
        return slot.region.texture && slot.generation == id >> kIndexBits ? &slot : nullptr;
    }
    const Slot* slotOf(engine::TextureId id) const { return const_cast<TextureTable*>(this)->slotOf(id); }

    std::vector<Slot> m_slots;  // slot 0 stays empty, so that no id is 0
    std::vector<uint32_t> m_freeSlots;
};

}  // namespace platform
