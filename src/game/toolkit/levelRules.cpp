// The levels that bend the toolkit's rules, one entry each.
#include "game/toolkit/levelRules.hpp"

#include <array>
#include <utility>

namespace game {

namespace {

LevelRules level1() {
    // The stick cannot pull the hook down from the wall: the knife has to free it first.
    LevelRules rules;
    rules.refusedWhileTargetInRoom = RefusedDrop{"sopa", "kanca"};
    return rules;
}

LevelRules level2() {
    // The door stays shut until the map piece has been looked at, and says so.
    LevelRules rules;
    rules.lockedDoorSaysExploreMore = true;
    return rules;
}

LevelRules level8() {
    // The level ends while its popup is open: the shade must not close it.
    LevelRules rules;
    rules.shadeClosesPopup = false;
    return rules;
}

LevelRules level12() {
    // The television is repaired in order, and the door waits for the teddy bear.
    LevelRules rules;
    rules.lockedDoorSaysExploreMore = true;
    rules.placementNeedsCanBePlaced = true;
    rules.placementUnlocksDoor = false;
    return rules;
}

LevelRules level14() {
    // One drop against the clock: setting the ruby ends the level, a miss says why.
    LevelRules rules;
    rules.placementEndsLevel = true;
    rules.missedDropShowsInformation = true;
    return rules;
}

LevelRules handOverToScript() {
    // Levels 16 and 19: items are given to people in close-ups; the scene trades them.
    LevelRules rules;
    rules.useOnlyTakesItemOut = true;
    return rules;
}

}  // namespace

LevelRules levelRulesFor(int level) {
    const std::array<std::pair<int, LevelRules (*)()>, 7> table = {{
        {1, level1},
        {2, level2},
        {8, level8},
        {12, level12},
        {14, level14},
        {16, handOverToScript},
        {19, handOverToScript},
    }};
    for (const auto& [number, rules] : table)
        if (number == level) return rules();
    return {};
}

}  // namespace game
