// Finding a record by its unit name, and the rules every record shares.
#include "game/setup/levelSetup.hpp"

#include <algorithm>
#include <map>

#include "game/setup/levels/levelSetups.hpp"
#include "game/setup/lostLevels/lostLevelSetups.hpp"

namespace game {

namespace {

using Maker = LevelSetup (*)();

// Gives every unit function the one signature the table can hold. The functions return their own
// record form, such as HiddenObjectSetup, and a pointer to one does not convert to Maker; the
// return here converts the record to the variant instead.
template <auto Fn>
LevelSetup make() {
    return Fn();
}

// Built once, at the first call, and holds only function pointers, so no record is made until it
// is asked for. The keys come from the same functions the lookups use, which keeps both in step. A
// new level needs its entry here.
const std::map<std::string, Maker>& units() {
    static const std::map<std::string, Maker> table = {
        {levelUnitName(1), make<setup::level1Setup>},         {levelUnitName(2), make<setup::level2Setup>},
        {levelUnitName(3), make<setup::level3Setup>},         {levelUnitName(4), make<setup::level4Setup>},
        {levelUnitName(5), make<setup::level5Setup>},         {levelUnitName(6), make<setup::level6Setup>},
        {levelUnitName(7), make<setup::level7Setup>},         {levelUnitName(8), make<setup::level8Setup>},
        {levelUnitName(9), make<setup::level9Setup>},         {levelUnitName(10), make<setup::level10Setup>},
        {levelUnitName(11), make<setup::level11Setup>},       {levelUnitName(12), make<setup::level12Setup>},
        {levelUnitName(13), make<setup::level13Setup>},       {levelUnitName(14), make<setup::level14Setup>},
        {levelUnitName(15), make<setup::level15Setup>},       {levelUnitName(16), make<setup::level16Setup>},
        {levelUnitName(17), make<setup::level17Setup>},       {levelUnitName(18), make<setup::level18Setup>},
        {levelUnitName(19), make<setup::level19Setup>},       {levelUnitName(20), make<setup::level20Setup>},
        {levelUnitName(21), make<setup::level21Setup>},       {levelUnitName(22), make<setup::level22Setup>},
        {levelUnitName(23), make<setup::level23Setup>},       {levelUnitName(24), make<setup::level24Setup>},
        {levelUnitName(25), make<setup::level25Setup>},       {lostLevelUnitName(1), make<setup::lostLevel1Setup>},
        {lostLevelUnitName(2), make<setup::lostLevel2Setup>}, {lostLevelUnitName(3), make<setup::lostLevel3Setup>},
        {lostLevelUnitName(4), make<setup::lostLevel4Setup>}, {lostLevelUnitName(5), make<setup::lostLevel5Setup>},
    };
    return table;
}

// Narrows a record to one form, and is empty both for an unknown unit and for a record of the
// other form: adventureSetup(10) is empty because level 10's unit returns a HiddenObjectSetup. The
// argument is this function's own copy, so the record can be moved out.
template <class T>
std::optional<T> as(std::optional<LevelSetup> setup) {
    if (!setup) return std::nullopt;
    if (auto* form = std::get_if<T>(&*setup)) return std::move(*form);
    return std::nullopt;
}

}  // namespace

// The order of the tests decides when several fields are set: an area that also has a src is still
// an area. For the animated variants only id1 is tested. Both src1 and src2 are needed for a
// picture variant; one alone falls through to the sheet frame.
Appearance appearanceRule(const ObjectEntry& e) {
    if (e.isAnimated) return e.id1.empty() ? Appearance::animated : Appearance::animatedVariants;
    if (e.isArea) return Appearance::area;
    if (!e.src.empty()) return Appearance::picture;
    if (!e.src1.empty() && !e.src2.empty()) return Appearance::pictureVariants;
    return Appearance::objectSheetFrame;
}

// The pointer leads into this record's own vector, so keep the setup in a variable while using it,
// and do not add or remove objects meanwhile. Of duplicate keys the first wins.
const ObjectEntry* AdventureSetup::object(const std::string& key) const {
    auto it = std::find_if(objects.begin(), objects.end(), [&](const ObjectEntry& e) { return e.key == key; });
    return it == objects.end() ? nullptr : &*it;
}

std::string AdventureSetup::popupBackground(const std::string& id) const {
    for (const NamedPath& p : popupBackgrounds)
        if (p.id == id) return p.path;
    return "";
}

// Does not check the number: 26 gives a well-formed name that the table lacks, and the lookup then
// returns nothing.
std::string levelUnitName(int level) { return "setup.levels.level" + std::to_string(level) + "Setup"; }

std::string lostLevelUnitName(int lostLevel) { return "setup.lostLevels.level" + std::to_string(lostLevel) + "Setup"; }

std::optional<LevelSetup> getData(const std::string& unitName) {
    auto it = units().find(unitName);
    if (it == units().end()) return std::nullopt;
    // Runs the unit function anew, so a caller's changes never reach the next caller.
    return it->second();
}

std::optional<AdventureSetup> adventureSetup(int level) { return as<AdventureSetup>(getData(levelUnitName(level))); }

std::optional<HiddenObjectSetup> hiddenObjectSetup(int level) {
    return as<HiddenObjectSetup>(getData(levelUnitName(level)));
}

std::optional<HiddenObjectSetup> lostLevelSetup(int lostLevel) {
    return as<HiddenObjectSetup>(getData(lostLevelUnitName(lostLevel)));
}

// The paths come from the member initialisers of CommonSetup; the table behind getData() has no
// entry for this record.
CommonSetup commonSetup() { return {}; }

}  // namespace game
