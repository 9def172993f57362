// The fill and refill rules of the name slots.
#include "game/levels/nameSlots.hpp"

#include <algorithm>

namespace game {

NameSlots::NameSlots(std::vector<std::string> waiting, bool isSpecialItemChosen, Draw draw)
    : m_waiting(std::move(waiting)), m_isSpecialItemChosen(isSpecialItemChosen), m_draw(std::move(draw)) {}

std::string NameSlots::drawName() {
    // Positions count from 1. With the special item chosen, position 1 is its name, so three
    // waiting names give a draw from 2 to 3, and a lone special name gives an empty text.
    const int low = m_isSpecialItemChosen ? 2 : 1;
    const int n = int(m_waiting.size());
    if (n < low) return {};
    // Keeps the index valid whatever the supplied draw returns.
    const int position = std::clamp(m_draw(low, n), low, n);
    std::string name = std::move(m_waiting[size_t(position - 1)]);
    m_waiting.erase(m_waiting.begin() + (position - 1));
    return name;
}

// The waiting list must not be empty; callers check this first.
std::string NameSlots::takeFirst() {
    std::string name = std::move(m_waiting.front());
    m_waiting.erase(m_waiting.begin());
    return name;
}

std::string NameSlots::takeSpecialItem() {
    m_isSpecialItemChosen = false;  // its name is shown from now on; nothing else waits before it
    return takeFirst();
}

void NameSlots::initialFill() {
    auto n = [this] { return m_waiting.size(); };
    if (!m_isSpecialItemChosen) {
        put(Slot::left, n() == 1 ? takeFirst() : drawName());
        // Two waiting names fill left and right: after the left draw one remains, so the middle
        // stays empty.
        put(Slot::middle, n() < 2 ? std::string() : drawName());
        put(Slot::right, n() == 0 ? std::string() : drawName());
        return;
    }
    put(Slot::left, n() == 1 ? std::string() : drawName());
    // The left slot must be filled first. An empty left here means the special name was alone from
    // the start; otherwise, as with the special name and one other, it keeps waiting.
    if (n() == 1)
        put(Slot::middle, text(Slot::left).empty() ? takeSpecialItem() : std::string());
    else
        put(Slot::middle, drawName());
    put(Slot::right, n() <= 1 ? std::string() : drawName());
}

Refill NameSlots::refill(Slot slot, int remaining) {
    if (m_waiting.empty()) {
        put(slot, {});
        return {};
    }
    if (m_isSpecialItemChosen && m_waiting.size() == 1) {
        if (slot != Slot::middle) put(slot, {});
        // Other names are still on show, so the special one waits for the find that brings
        // remaining to 1.
        if (remaining != 1) {
            put(slot, {});
            return {};
        }
        put(Slot::middle, takeSpecialItem());
        return {Slot::middle, true};
    }
    put(slot, drawName());
    return {slot, false};
}

std::optional<Slot> NameSlots::slotShowing(const std::string& name) const {
    // Empty slots hold empty texts, so an empty name must match none.
    for (Slot slot : kSlots)
        if (!name.empty() && text(slot) == name) return slot;
    return std::nullopt;
}

void NameSlots::clear() {
    m_waiting.clear();
    m_texts = {};
}

}  // namespace game
