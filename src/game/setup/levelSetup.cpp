// Finding a record by its unit name, and the rules every record shares.
#include "game/setup/levelSetup.hpp"

#include <algorithm>
#include <map>

namespace game {

namespace {

// Made on first use, so that it exists whichever record file registers first.
std::multimap<std::string, std::function<LevelSetup()>>& units() {
    // Holds makers, not finished records, so each lookup builds a fresh one. A multimap accepts a
    // name twice and keeps equal names in the order they were registered.
    static std::multimap<std::string, std::function<LevelSetup()>> table;
    return table;
}

template <class T>
std::optional<T> as(std::optional<LevelSetup> setup) {
    if (!setup) return std::nullopt;
    // Moving out is fine because setup is this function's own copy. A record of the other form
    // gives nullopt, just as an unregistered name does.
    if (auto* form = std::get_if<T>(&*setup)) return std::move(*form);
    return std::nullopt;
}

}  // namespace

SetupRegistration::SetupRegistration(std::string unitName, std::function<LevelSetup()> make) {
    units().emplace(std::move(unitName), std::move(make));
}

std::vector<std::string> registeredUnitNames() {
    std::vector<std::string> names;
    // Names come sorted as text, not by level number: "level10Setup" precedes "level1Setup". A
    // name registered twice is listed twice.
    for (const auto& [name, make] : units()) names.push_back(name);
    return names;
}

// The order of the tests decides: an animated entry ignores isArea and src, and src wins over src1
// and src2. An entry with only one of src1 and src2 falls through to the object sheet.
Appearance appearanceRule(const ObjectEntry& e) {
    if (e.isAnimated) return e.id1.empty() ? Appearance::animated : Appearance::animatedVariants;
    if (e.isArea) return Appearance::area;
    if (!e.src.empty()) return Appearance::picture;
    if (!e.src1.empty() && !e.src2.empty()) return Appearance::pictureVariants;
    return Appearance::objectSheetFrame;
}

const ObjectEntry* AdventureSetup::object(const std::string& key) const {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectEntry& e) { return e.key == key; });
    // The pointer leads into objects, so it is valid only while this setup lives and its list is
    // unchanged.
    return it == objects.end() ? nullptr : &*it;
}

std::string AdventureSetup::popupBackground(const std::string& id) const {
    for (const NamedPath& p : popupBackgrounds)
        if (p.id == id) return p.path;
    return "";
}

std::string levelUnitName(int level) { return "setup.levels.level" + std::to_string(level) + "Setup"; }

std::string lostLevelUnitName(int lostLevel) { return "setup.lostLevels.level" + std::to_string(lostLevel) + "Setup"; }

std::optional<LevelSetup> getData(const std::string& unitName) {
    // lower_bound finds the first record registered under the name, or the next greater name when
    // there is none, hence the comparison of names below.
    auto it = units().lower_bound(unitName);
    if (it == units().end() || it->first != unitName) return std::nullopt;
    return it->second();
}

std::optional<AdventureSetup> adventureSetup(int level) { return as<AdventureSetup>(getData(levelUnitName(level))); }

std::optional<HiddenObjectSetup> hiddenObjectSetup(int level) {
    return as<HiddenObjectSetup>(getData(levelUnitName(level)));
}

std::optional<HiddenObjectSetup> lostLevelSetup(int lostLevel) {
    return as<HiddenObjectSetup>(getData(lostLevelUnitName(lostLevel)));
}

CommonSetup commonSetup() { return {}; }

}  // namespace game
