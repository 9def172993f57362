// The three name slots of the hidden-object scenes, as rules over names alone: which names
// wait, what each slot shows, the initial fill and the refill after a find. The scene shows
// the slots' texts and runs their fades; these rules decide every name that goes into them.
//
// Names are drawn at random from the waiting ones. While the special item is chosen its
// name waits first and is never drawn: it goes into the middle slot only when it is the one
// object left to find.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class Slot { left, middle, right };
inline constexpr std::array<Slot, 3> kSlots = {Slot::left, Slot::middle, Slot::right};
// The slots' object names, in the order left, middle, right.
inline constexpr std::array<const char*, 3> kSlotNames = {"slotLeft", "slotMiddle", "slotRight"};

// What a refill changed: the slot to fade in, if any.
struct Refill {
    std::optional<Slot> fadeIn;
    bool movedSpecialItem = false;  // the special item's name went into the middle slot
};

class NameSlots {
public:
    // A whole number from low to high, both included.
    using Draw = std::function<int(int low, int high)>;

    // `waiting` in object-list order, the special item's name first when it is chosen.
    NameSlots(std::vector<std::string> waiting, bool isSpecialItemChosen, Draw draw);

    // Fills left, middle and right at the scene's entry.
    void initialFill();
    // Refills a slot whose found name has faded out; `remaining` counts the objects not yet found.
    Refill refill(Slot slot, int remaining);

    const std::string& text(Slot slot) const { return m_texts[index(slot)]; }
    // The first slot, left to right, that shows the name.
    std::optional<Slot> slotShowing(const std::string& name) const;
    const std::vector<std::string>& waiting() const { return m_waiting; }
    void clear();

    static size_t index(Slot slot) { return size_t(slot); }

private:
    void put(Slot slot, std::string name) { m_texts[index(slot)] = std::move(name); }
    // Takes a waiting name at a random position (never the special item's).
    std::string drawName();
    // Takes the first waiting name.
    std::string takeFirst();
    // Takes the special item's name out of the waiting ones.
    std::string takeSpecialItem();

    std::vector<std::string> m_waiting;
    std::array<std::string, 3> m_texts;
    bool m_isSpecialItemChosen;
    Draw m_draw;
};

}  // namespace game
