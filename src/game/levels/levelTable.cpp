// The names a level's table uses, for the checks that hold it against its record.
#include "game/levels/levelTable.hpp"

#include <algorithm>

namespace game {

namespace {

// Drops empty names, which stand for absent parts, and keeps the order of first mention.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

std::vector<std::string> LevelTable::objectNames() const {
    std::vector<std::string> names;
    for (const Placement& step : layout) addOnce(names, step.object);
    for (const PopupArea& popup : popups) {
        addOnce(names, popup.area);
        for (const std::string& element : popup.elements) addOnce(names, element);
    }
    // The range names the member, because the loop variable of the same name comes into scope only
    // in the body.
    for (const Wiring& wiring : wiring) {
        addOnce(names, wiring.object);
        // Pointers spare copying five strings per wiring. The rule's popupBackground is left out
        // because it is a close-up's id, which closeUpNames gathers.
        for (const std::string* part : {&wiring.rule.target, &wiring.rule.product, &wiring.rule.nextTarget,
                                        &wiring.rule.popupArea, &wiring.rule.placedObject})
            addOnce(names, *part);
    }
    for (const std::string& target : hintTargets) addOnce(names, target);
    return names;
}

// A close-up named by its own placement, by objects lying on it and by a popup area comes out
// once, at its first mention.
std::vector<std::string> LevelTable::closeUpNames() const {
    std::vector<std::string> names;
    for (const Placement& step : layout) addOnce(names, step.closeUp);
    for (const PopupArea& popup : popups) addOnce(names, popup.closeUp);
    for (const Wiring& wiring : wiring) addOnce(names, wiring.rule.popupBackground);
    return names;
}

}  // namespace game
