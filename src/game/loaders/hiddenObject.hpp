// What the hidden-object loaders build and hand to their level scenes: one HiddenObject per
// place of the level's object list (the background at place 1, the special item next when
// the level has one, then every candidate of the record in order) and the
// HiddenObjectBundle of the six values var1..var6. The bundle owns every display object it
// holds until the level scene takes it over; everything else refers to them weakly.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"

namespace game {

// The two rows of hidden-object play: the chapter's levels and the lost levels.
enum class HiddenObjectKind { chapterLevel, lostLevel };

struct HiddenObject {
    std::shared_ptr<engine::DisplayObject> view;  // a frame of the object sheet; the background picture at place 1

    std::string id;    // the record's id: the sheet frame, the name's key and the object's name on screen
    std::string name;  // the display name, by which the scene lists and matches the object
    int orderNum = 0;  // its place in the object list; -1 for the special item
    bool canBeFound = false;
    bool isActive = false;     // chosen to be found in this play
    bool isClickable = false;  // chosen and not yet found
    bool willBeVisible = false;
    bool isSpecialItem = false;
    std::weak_ptr<engine::DisplayObject> myHintCircle;  // set by the scene's hint
};

using HiddenObjectRef = std::weak_ptr<HiddenObject>;

// var6: the interface parts, hidden until the scene shows them.
struct HiddenObjectInterface {
    std::shared_ptr<engine::DisplayObject> inventory;  // the bottom bar
    std::shared_ptr<engine::Sprite> hint;              // the hint button
};

struct HiddenObjectBundle {
    HiddenObjectKind kind = HiddenObjectKind::chapterLevel;
    int level = 0;                                    // currentLevel or currentLostLevel when it was built
    std::string var1;                                 // the music
    std::string var2;                                 // timeRequired: kept, no level has a timer
    std::optional<int> var3;                          // coinReward: kept, the game keeps no coins
    int var4 = 0;                                     // how many to find, the special item not counted
    std::vector<std::shared_ptr<HiddenObject>> var5;  // the object list; place n is var5[n - 1]
    HiddenObjectInterface var6;
};

}  // namespace game
