// The setup records of the levels: what the loaders build a level from. Every record is
// program data, obtained by its unit name ("setup.levels.level12Setup",
// "setup.lostLevels.level3Setup", "setup.commonSetup") and returned as a fresh value at each
// call, so callers may change what they get. Each record's file registers its record under
// its unit name (SetupRegistration), so a record is listed nowhere but in its own file.
// Coordinates are authored for the 1280 by 800 content area; the loaders convert them for
// the 960 by 640 one. Nothing of an adventure room or close-up reaches under the hint button
// or the menu button in the bottom corners, on either area.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/chain/chapter.hpp"

namespace game {

// One object, area or picture of an adventure level. Every field is optional: an absent
// flag is false, an absent text is "", an absent number is empty.
struct ObjectEntry {
    std::string key;  // the object's id at run time; unique within its level

    // Appearance, decided by the first rule that applies (see appearanceRule()).
    bool isAnimated = false;         // a two-frame sprite: frame 1 in the room, frame 2 its icon
    std::string id1, id2, id3, id4;  // with isAnimated: four sheets, one picked at random
    bool isArea = false;             // an invisible touch area of width by height
    std::string src;                 // a picture shown at width by height
    std::optional<float> width, height;
    std::string src1, src2;  // one of two pictures, picked at random
    std::optional<float> width1, height1, width2, height2;

    // Position of the centre; variants take x1..x4 / y1..y4 by the number drawn.
    std::optional<float> x, y;
    std::optional<float> x1, x2, x3, x4;
    std::optional<float> y1, y2, y3, y4;

    // Rules of play.
    bool isPopupObject = false;
    bool isKey = false;
    std::optional<int> toLevel;
    bool toHiddenObjectsLevel = false;
    bool activatesDoor = false;
    bool willBePlaced = false;
    bool willBeRemoved = false;
    bool isUsable = false;

    // Texts (string keys) and sound.
    std::string objText;
    std::string objInteractionText;
    std::vector<std::string> objPopupText;
    std::string objSound;

    bool operator==(const ObjectEntry&) const = default;
};

enum class Appearance {
    animated,          // rule 1: sheet "images/levels/levelN/<key>.png"
    animatedVariants,  // rule 1a: one of the sheets id1..id4
    area,              // rule 2
    picture,           // rule 3: src at width by height
    pictureVariants,   // rule 4: src1 or src2
    objectSheetFrame,  // rule 5: the frame named like the key in the level's "objeler" sheet
};

Appearance appearanceRule(const ObjectEntry& entry);

// A room or close-up picture of the record. A room fills the content area; a close-up is
// shown at the loader's common size unless its record gives the size its level shows it at.
struct NamedPath {
    std::string id;  // "scene1", "popup1" .. "popup5"
    std::string path;
    int width = 0;  // close-ups only, both or neither; 0 for the common size
    int height = 0;

    bool operator==(const NamedPath&) const = default;
};

// The adventure form of a level's record.
struct AdventureSetup {
    int level = 0;
    std::string music;
    std::vector<NamedPath> backgrounds;       // exactly one room, "scene1"
    std::vector<NamedPath> popupBackgrounds;  // may be empty
    std::vector<ObjectEntry> objects;

    const ObjectEntry* object(const std::string& key) const;   // nullptr when absent
    std::string popupBackground(const std::string& id) const;  // "" when absent

    bool operator==(const AdventureSetup&) const = default;
};

// A candidate object of a hidden-object or lost level.
struct HiddenObjectEntry {
    std::string id;  // frame name in the level's "objeler" sheet and key of its display name
    int x = 0;
    int y = 0;
    int width = 0;  // carried, not used: the drawn size is the sheet frame's
    int height = 0;
    bool canBeFound = true;
    std::string src;  // carried, not used

    bool operator==(const HiddenObjectEntry&) const = default;
};

struct SpecialItem {
    std::string id;
    int x = 0;
    int y = 0;
    int imageWidth = 0;   // carried, not used
    int imageHeight = 0;  // carried, not used
    std::string src;      // carried, not used

    bool operator==(const SpecialItem&) const = default;
};

// The hidden-object form of a level's record.
struct HiddenObjectSetup {
    std::string background;
    std::string music;
    int noOfObjectsToFind = 0;
    std::string timeRequired;       // "03:00"; kept by the scene, no level has a timer
    std::optional<int> coinReward;  // carried, not used: the game keeps no coins
    std::optional<SpecialItem> specialItem;
    std::vector<HiddenObjectEntry> objects;

    bool operator==(const HiddenObjectSetup&) const = default;
};

using LevelSetup = std::variant<AdventureSetup, HiddenObjectSetup>;

struct CommonSetup {
    std::string inventory = "images/common/inventory/inventory.png";
    std::string inventoryHidden = "images/common/inventory/inventoryHidden.png";
};

// Adds a record to those that getData finds; made once per record file, at namespace scope.
class SetupRegistration {
public:
    // `make` makes the record afresh at each call.
    template <class Record>
    SetupRegistration(std::string unitName, Record (*make)())
        : SetupRegistration(std::move(unitName), std::function<LevelSetup()>([make] { return LevelSetup{make()}; })) {}
    SetupRegistration(std::string unitName, std::function<LevelSetup()> make);
};

// The record of a unit name, or nothing for a name that no unit has.
std::optional<LevelSetup> getData(const std::string& unitName);
// The unit name of every registration, in name order; a name registered twice (a record
// file copied without changing its name) is listed twice, and getData keeps the first.
std::vector<std::string> registeredUnitNames();
std::optional<AdventureSetup> adventureSetup(int level);
std::optional<HiddenObjectSetup> hiddenObjectSetup(int level);
std::optional<HiddenObjectSetup> lostLevelSetup(int lostLevel);
CommonSetup commonSetup();

// Unit names, as the loaders form them.
std::string levelUnitName(int level);          // "setup.levels.level12Setup"
std::string lostLevelUnitName(int lostLevel);  // "setup.lostLevels.level3Setup"
inline constexpr const char* kCommonSetupName = "setup.commonSetup";

}  // namespace game
