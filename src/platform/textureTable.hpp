// The renderer's textures behind engine::TextureId handles. An id holds a slot index and
// the slot's generation, so the id of a texture that was dropped (an evicted text) finds
// nothing instead of another texture that took its slot.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform.hpp"

struct SDL_Texture;

namespace platform {

class TextureTable {
public:
    TextureTable();
    ~TextureTable();  // destroys every texture still held
    TextureTable(const TextureTable&) = delete;
    TextureTable& operator=(const TextureTable&) = delete;

    // Takes ownership; 0 (with the texture destroyed) only when every slot is taken.
    engine::TextureId add(SDL_Texture* texture);
    void remove(engine::TextureId id);              // destroys the texture; a stale id is ignored
    SDL_Texture* find(engine::TextureId id) const;  // null for 0 or a stale id
    // find(), also noting that the texture is used in frame `frame`.
    SDL_Texture* use(engine::TextureId id, uint64_t frame) {
        Slot* slot = slotOf(id);
        if (!slot) return nullptr;
        slot->lastUsedFrame = frame;
        return slot->texture;
    }
    uint64_t lastUsedFrame(engine::TextureId id) const;

private:
    static constexpr uint32_t kIndexBits = 20;
    static constexpr uint32_t kIndexMask = (1u << kIndexBits) - 1;

    struct Slot {
        SDL_Texture* texture = nullptr;
        uint32_t generation = 0;
        uint64_t lastUsedFrame = 0;
    };
    Slot* slotOf(engine::TextureId id) {
        uint32_t index = id & kIndexMask;
        if (index == 0 || index >= m_slots.size()) return nullptr;
        Slot& slot = m_slots[index];
        return slot.texture && slot.generation == id >> kIndexBits ? &slot : nullptr;
    }
    const Slot* slotOf(engine::TextureId id) const { return const_cast<TextureTable*>(this)->slotOf(id); }

    std::vector<Slot> m_slots;  // slot 0 stays empty, so that no id is 0
    std::vector<uint32_t> m_freeSlots;
};

}  // namespace platform
