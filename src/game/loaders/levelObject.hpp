// What the adventure loader builds and hands to a level scene: one LevelObject per object
// entry of the level's record, and the LevelBundle of the four maps var1..var4. A
// LevelObject owns its display object (a sprite, a picture or an area) and carries the
// fields the loader sets, plus those the toolkit and the level scenes change during play.
// Everything in a bundle is owned by the bundle (and, after the hand-off, by the level
// scene); other code refers to objects through weak handles.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"

namespace game {

struct LevelObject {
    std::shared_ptr<engine::DisplayObject> view;  // sprite, picture or area; hidden after loading

    // Set by the loader from the object's entry.
    std::string id;
    bool isAnimated = false;
    std::optional<int> popupID;  // 1..4: the variant drawn (animated variants, two pictures)
    bool isUsable = false;
    bool willBeRemoved = false;
    bool willBePlaced = false;
    bool isClickable = true;
    bool isInventoryObject = false;
    bool isPopupObject = false;
    bool isKey = false;
    std::optional<int> toLevel;
    bool toHiddenObjectsLevel = false;
    bool activatesDoor = false;
    std::string objText;                    // looked up; "" when the entry has none
    std::string objInteractionText;         // looked up; "" when the entry has none
    std::string objSound;                   // the path, when the entry names one
    std::vector<std::string> objPopupText;  // still keys, in order

    // Set during play by the toolkit and the level scenes.
    bool isPopup = false;                              // a popup area: its touch opens a popup
    std::vector<std::weak_ptr<LevelObject>> elements;  // objects on a popup area's picture
    std::weak_ptr<LevelObject> toBePlaced;             // one more object the popup shows when it opens
    std::weak_ptr<engine::DisplayObject> myHintCircle;
    std::weak_ptr<LevelObject> placedHere;            // shown in this target's place by a placement: the hint's heir
    bool isForged = false;                            // a product made by combining two objects
    bool isBearTaken = false;                         // a door that any key unlocks
    bool canBePlaced = false;                         // level 12: accepts a placement only while set
    std::optional<float> destinationX, destinationY;  // where sortInventory sends the item
    std::optional<float> x1, y1, xScale1, yScale1;    // where a drag began; x1 empty: no drag
};

using LevelObjectRef = std::weak_ptr<LevelObject>;

struct UserInterface {
    std::shared_ptr<engine::DisplayObject> inventory;  // the inventory bar
    std::shared_ptr<engine::Sprite> buttonHint;        // the hint button
};

// var3 of the bundle: the objects by key, with the level's music and interface beside them.
struct LevelObjects {
    std::map<std::string, std::shared_ptr<LevelObject>> objects;
    std::string levelMusic;
    UserInterface userInterface;
};

struct LevelBundle {
    int level = 0;
    std::map<std::string, std::shared_ptr<engine::DisplayObject>> var1;  // room pictures by id
    std::map<std::string, std::shared_ptr<engine::DisplayObject>> var2;  // popup pictures by id
    LevelObjects var3;
    std::map<std::string, engine::SoundHandle> var4;  // object sounds by object key
};

}  // namespace game
