// Slots of SDL textures, reused through a free list with a generation count per slot.
#include "platform/textureTable.hpp"

#include <SDL.h>

namespace platform {

TextureTable::TextureTable() : m_slots(1) {}

TextureTable::~TextureTable() {
    for (Slot& slot : m_slots)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
}

engine::TextureId TextureTable::add(SDL_Texture* texture) {
    uint32_t index;
    if (!m_freeSlots.empty()) {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else if (m_slots.size() <= kIndexMask) {
        index = uint32_t(m_slots.size());
        m_slots.emplace_back();
    } else {
        SDL_DestroyTexture(texture);
        return 0;
    }
    Slot& slot = m_slots[index];
    slot.texture = texture;
    slot.lastUsedFrame = 0;
    return slot.generation << kIndexBits | index;
}

void TextureTable::remove(engine::TextureId id) {
    Slot* slot = slotOf(id);
    if (!slot) return;
    SDL_DestroyTexture(slot->texture);
    slot->texture = nullptr;
    slot->generation = (slot->generation + 1) & (UINT32_MAX >> kIndexBits);
    m_freeSlots.push_back(id & kIndexMask);
}

SDL_Texture* TextureTable::find(engine::TextureId id) const {
    const Slot* slot = slotOf(id);
    return slot ? slot->texture : nullptr;
}

uint64_t TextureTable::lastUsedFrame(engine::TextureId id) const {
    const Slot* slot = slotOf(id);
    return slot ? slot->lastUsedFrame : 0;
}

}  // namespace platform
