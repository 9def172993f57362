// The name slots' fill and refill rules, with a draw that always takes the lowest position it
// may, so that every case says which name goes where.
#include <gtest/gtest.h>

#include "game/levels/nameSlots.hpp"

namespace {

using game::NameSlots;
using game::Slot;

// With `special` set, the first waiting name is the special item; the expected rows show it passed
// over while other names can still be drawn.
NameSlots slotsOf(std::vector<std::string> waiting, bool special) {
    return NameSlots(std::move(waiting), special, [](int low, int) { return low; });
}

std::vector<std::string> shown(const NameSlots& slots) {
    return {slots.text(Slot::left), slots.text(Slot::middle), slots.text(Slot::right)};
}

TEST(NameSlots, InitialFill) {
    struct Case {
        std::vector<std::string> waiting;
        bool special;
        std::vector<std::string> slots;
        std::vector<std::string> left;
    };
    // The number of names waiting, special item included, picks the slots: two use left and right,
    // three or more use all. So S, A, B fills left and middle with A and B and leaves right empty,
    // since only S remains and it is held back.
    const Case cases[] = {
        {{"A"}, false, {"A", "", ""}, {}},
        {{"A", "B"}, false, {"A", "", "B"}, {}},
        {{"A", "B", "C", "D"}, false, {"A", "B", "C"}, {"D"}},
        {{"S"}, true, {"", "S", ""}, {}},  // a resumed play with only the special item left
        {{"S", "A"}, true, {"A", "", ""}, {"S"}},
        {{"S", "A", "B"}, true, {"A", "B", ""}, {"S"}},
        {{"S", "A", "B", "C", "D"}, true, {"A", "B", "C"}, {"S", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.waiting));
        NameSlots slots = slotsOf(c.waiting, c.special);
        slots.initialFill();
        EXPECT_EQ(shown(slots), c.slots);
        EXPECT_EQ(slots.waiting(), c.left);
    }
}

TEST(NameSlots, RefillDrawsOrEmptiesAndBringsTheSpecialItemLast) {
    struct Case {
        std::vector<std::string> waiting;
        bool special;
        Slot refilled;
        int remaining;
        std::vector<std::string> slots;
        std::optional<Slot> fadeIn;
    };
    // `remaining` is handed in directly, so a row can jump to a late stage without the refills
    // before it. In the fourth row a count of 1 brings S into the middle over B, while A still
    // stands on the left.
    const Case cases[] = {
        {{"A", "B", "C", "D"}, false, Slot::middle, 3, {"A", "D", "C"}, Slot::middle},
        {{"A", "B", "C"}, false, Slot::left, 2, {"", "B", "C"}, std::nullopt},
        {{"S", "A", "B", "C"}, true, Slot::left, 3, {"", "B", "C"}, std::nullopt},   // others still to find
        {{"S", "A", "B", "C"}, true, Slot::right, 1, {"A", "S", ""}, Slot::middle},  // the special item's turn
        {{"S", "A", "B", "C", "D"}, true, Slot::left, 4, {"D", "B", "C"}, Slot::left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.waiting) + " " + std::to_string(int(c.refilled)));
        NameSlots slots = slotsOf(c.waiting, c.special);
        slots.initialFill();
        // `fadeIn` names the slot that received a name, which for the special item is the middle,
        // not the refilled one; it is empty when the slot was only cleared.
        EXPECT_EQ(slots.refill(c.refilled, c.remaining).fadeIn, c.fadeIn);
        EXPECT_EQ(shown(slots), c.slots);
    }
}

// The fill leaves D and E. The draw takes the lowest position both times, so the second refill
// gets E only if the first has already removed D from the waiting names.
TEST(NameSlots, OverlappingRefillsNeverDrawOneNameTwice) {
    NameSlots slots = slotsOf({"A", "B", "C", "D", "E"}, false);
    slots.initialFill();
    slots.refill(Slot::left, 4);
    slots.refill(Slot::right, 3);
    EXPECT_EQ(shown(slots), (std::vector<std::string>{"D", "B", "E"}));
    EXPECT_TRUE(slots.waiting().empty());
    EXPECT_EQ(slots.slotShowing("E"), Slot::right);
    EXPECT_EQ(slots.slotShowing(""), std::nullopt);
}

}  // namespace
