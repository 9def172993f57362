// Slots of SDL textures and regions of them, reused through a free list with a generation
// count per slot.
#include "platform/textureTable.hpp"

#include <SDL.h>

namespace platform {

// Hands out ids that pack a slot's generation above its 20-bit index, and resolves an id while
// both parts match a filled slot. Adding takes a freed slot first and grows the vector otherwise;
// removing empties the slot and moves its generation on before the index can be reused.
TextureTable::TextureTable() : m_slots(1) {}

TextureTable::~TextureTable() {
    for (Slot& slot : m_slots)
        if (slot.owned) SDL_DestroyTexture(slot.region.texture);
}

engine::TextureId TextureTable::add(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    engine::TextureId id = fill({texture, {0, 0, w, h}, w, h}, true);
    if (!id) SDL_DestroyTexture(texture);
    return id;
}

engine::TextureId TextureTable::addRegion(SDL_Texture* texture, SDL_Rect area) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return fill({texture, area, w, h}, false);
}

engine::TextureId TextureTable::fill(const TextureRegion& region, bool owned) {
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else if (m_slots.size() <= kIndexMask) {
        index = uint32_t(m_slots.size());
        m_slots.emplace_back();
    } else {
        return 0;
    }
    Slot& slot = m_slots[index];
    slot.region = region;
    slot.owned = owned;
    // Until use() stamps it, a new texture counts as last used in frame 0.
    slot.lastUsedFrame = 0;
    // Slot 5 in generation 2 gives 2 << 20 | 5, which is 2097157.
    return slot.generation << kIndexBits | index;
}

void TextureTable::remove(engine::TextureId id) {
    Slot* slot = slotOf(id);
    if (!slot) return;
    if (slot->owned) SDL_DestroyTexture(slot->region.texture);
    slot->region = {};
    slot->owned = false;
    // The mask keeps the 12 bits an id has room for, so 4095 is followed by 0. A larger count
    // would not match the generation read back from an id.
    slot->generation = (slot->generation + 1) & (UINT32_MAX >> kIndexBits);
    m_freeSlots.push_back(id & kIndexMask);
}

SDL_Texture* TextureTable::find(engine::TextureId id) const {
    const Slot* slot = slotOf(id);
    return slot ? slot->region.texture : nullptr;
}

uint64_t TextureTable::lastUsedFrame(engine::TextureId id) const {
    const Slot* slot = slotOf(id);
    return slot ? slot->lastUsedFrame : 0;
}

}  // namespace platform
