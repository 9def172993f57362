// The adventure toolkit `actions`: the operations every adventure room is made of. A level
// scene builds its layers, captions, music and borders with it, wires its objects to its
// touch operations (captions and sounds, hints, close-ups, doors) and gives each inventory
// item a drop rule, the few object references that decide what dropping the item does.
//
// Actions is a small handle: the run-long ToolkitState, the level scene's owner (every
// tween, per-frame listener and sound callback it starts belongs to that scene, so nothing
// of a left level fires later) and the level's number (for the rules a few levels bend,
// levelRules.hpp). Copy it freely into touch listeners. Touch operations act when the
// touch ends or is cancelled unless said otherwise, and return whether they handled it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/levelObject.hpp"
#include "game/toolkit/levelRules.hpp"

namespace game {

struct ToolkitState;

// The layer stack of an adventure scene, bottom to top; the scene's view owns them.
struct Layers {
    std::shared_ptr<engine::Group> roomGroup;       // holds roomLayer and hintLayer
    std::shared_ptr<engine::Group> roomLayer;       // the zoomable room
    std::shared_ptr<engine::Group> hintLayer;       // hint circles, at the room's position and scale
    std::shared_ptr<engine::Group> popupLayer;      // shade, close-ups and their objects; starts at opacity 0
    std::shared_ptr<engine::Group> interfaceLayer;  // inventory bar, buttons, captions, inventory items
    std::shared_ptr<engine::Group> borderLayer;     // the letterbox border pictures
    std::shared_ptr<engine::Group> menuLayer;       // the level menu; starts at opacity 0
};

// What dropping an inventory item does, fixed when its drag handler is attached. Every
// part may be empty; which parts are given picks the case of dragDrop.
struct DropRule {
    LevelObjectRef target;                     // what to drop the item on
    LevelObjectRef product;                    // what the drop makes, or the popup area whose popup it opens
    LevelObjectRef nextTarget;                 // the target of the object that the drop sends to the inventory
    LevelObjectRef popupArea;                  // the popup area whose popup the resulting object lies on
    engine::Ref<engine::DisplayObject> shade;  // popup-opening drops: the popupShade ...
    engine::Ref<engine::DisplayObject> popupBackground;  // ... and the close-up, a second drop zone
    LevelObjectRef placedObject;                         // shown when the item is placed on the target
};

// True when left <= x <= left + width and top <= y <= top + height (edges inside).
bool pointInRect(float x, float y, float left, float top, float width, float height);

// Whether a drop at a content point lies on the object: inside the box centred on its
// position and as large as it is displayed, measured in its parent's coordinates (so a
// target in the zoomed room is hit where it is seen). An object out of the tree is missed.
bool isDropOn(const engine::DisplayObject& object, engine::Vec2 contentPoint);

// Puts every picture or sprite in the layer above the larger touch areas (rectangles) laid
// over it, those that hold its centre, so that a touch on what the player sees reaches it;
// the order is otherwise kept.
void raiseObjectsAboveAreas(engine::Group& layer);

// A level object standing for a picture that is not one, so that a drop rule can aim at it
// (a close-up that an item is handed to). The level keeps it while the rule may be used.
std::shared_ptr<LevelObject> dropTargetFor(const std::shared_ptr<engine::DisplayObject>& picture, std::string id);

class Actions {
public:
    // Loads the toolkit on first use. `levelOwner` is the level scene's owner; `level` its
    // number (0 for scenes that only share) and `rules` where the level bends the common rules.
    explicit Actions(const LevelParts& parts, engine::OwnerId levelOwner = engine::kRunOwner, int level = 0,
                     LevelRules rules = {});

    ToolkitState& state() const { return *m_state; }
    int level() const { return m_level; }

    // ---- Layers, captions and audio

    // Builds the layer stack inside the view, installs the pinch handler on roomLayer, and
    // starts the level with the door locked.
    Layers createLayers(engine::Group& view) const;
    // Builds textCaption (on the inventory bar) and interactionCaption (near the top).
    void createTextDisplaysAndSound(engine::Group& interfaceLayer, const engine::DisplayObject& inventoryBar) const;
    // Starts the looping level music if sound is on; keeps the file and the level's sounds.
    void playMusic(const std::string& file, const std::map<std::string, engine::SoundHandle>& sounds) const;
    // The menu's sound switch: toggles isSoundOn, relabels the button, saves the settings,
    // silences and pauses or restores and resumes the toolkit's channels.
    void setSound(engine::Button& button) const;
    // Relabels a button, keeping the label at the height it had before the first relabel.
    void setLabel(engine::Button& button, const std::string& text) const;
    // Records the hint button's place; the inventory row starts right of it.
    void setButtonHintXY(float x, float y, float width, float height) const;
    // Sets the room's pan rectangle (the content width, down to 80 above the bottom) and the
    // room picture whose edges must cover it.
    void initPinchModule(const engine::Ref<engine::DisplayObject>& roomPicture) const;
    // Inserts the four letterbox border pictures into the layer.
    void createBorders(engine::Group& layer) const;
    // The menu's sharing buttons (see services/sharing.hpp).
    void showDialog_onRelease(const engine::ButtonEvent& event) const;
    void showTwitter_onRelease(const engine::ButtonEvent& event) const;

    // ---- Room interaction

    // Shows the object's texts on the two captions for 2000 ms, fading over 500 ms, and
    // plays its sound unless another object sound is still playing.
    bool giveInformation(const engine::TouchEvent& event, const LevelObjectRef& object) const;
    // Pans the room (no animation) so that the target lies inside the pan rectangle with
    // the margin around it, the room still covering the rectangle.
    void shiftRoom(const LevelObject& target, float margin) const;
    // Puts a turning hint circle on the target for 10000 ms, then grows and fades it out.
    void addHintCircle(const LevelObjectRef& target, float margin) const;
    // The touched object gives way: hides it and B and C, shows A (in front) and D;
    // unlocks the door when A activatesDoor.
    bool makeObjectAppearOnClick(const engine::TouchEvent& event, const LevelObjectRef& a, const LevelObjectRef& b,
                                 const LevelObjectRef& c, const LevelObjectRef& d) const;
    // Opens the area's close-up with its captions, sound and objects; from the end of its
    // 50 ms fade-in, a touch on the shade closes it. Handles every phase.
    bool openPopup(const engine::TouchEvent& event, const engine::Ref<engine::DisplayObject>& shade,
                   const engine::Ref<engine::DisplayObject>& background, const LevelObjectRef& area) const;
    // Fades the popup layer out over 50 ms, then plays the closing sound and hides the
    // close-up and the area's objects.
    void closePopup(const engine::Ref<engine::DisplayObject>& background, const LevelObjectRef& area) const;
    // Leaves the level through the door (an object whose record names the level behind it) by
    // the chain's road, on any phase; does not handle the touch.
    bool openDoor(const engine::TouchEvent& event, const LevelObjectRef& door) const;
    // Leaves the level by the chain's road when the dropped key lies on the unlocked door;
    // else sends it back.
    void openDoorWithObject(const engine::TouchEvent& event, const LevelObjectRef& key,
                            const LevelObjectRef& door) const;
    // Releases the level's toolkit state (captions, music, sounds, tweens, inventory, hint
    // circles). The level frame calls it once per exit (GameState::isCleanedUp).
    void cleanUp() const;

    // ---- Inventory and drag-and-drop

    // Takes the object into the inventory (a 100 ms fade, then a 100 ms flight) and gives
    // it its drag handler with the rule.
    bool sendItemToInventory(const engine::TouchEvent& event, const LevelObjectRef& object,
                             const DropRule& rule = {}) const;
    // Puts the item at the end of the inventory at once, with its drag handler.
    void placeItemToInventory(const LevelObjectRef& item, const DropRule& rule) const;
    // Moves every item to its place in 100 ms; removes the blocker when the last arrives.
    void sortInventory(const engine::Ref<engine::DisplayObject>& blocker = {}) const;
    // The drag handler of an inventory item: drags it, and on release applies its rule.
    bool dragDrop(const engine::TouchEvent& event, const LevelObjectRef& item, const DropRule& rule) const;
    // Ends every drag in progress without a drop: the item is back in its slot, whole; the
    // rest of its touch only lays the row out again. For overlays that open over the room.
    void endDrags() const;
    // A nearly transparent rectangle over the content area, on top of interfaceLayer, that
    // swallows every touch while items fly.
    std::shared_ptr<engine::Rectangle> touchBlocker() const;

    // ---- Touch listeners for wiring a level's objects

    engine::TouchListener giveInformationListener(const LevelObjectRef& object) const;
    engine::TouchListener sendItemToInventoryListener(const LevelObjectRef& object, const DropRule& rule = {}) const;
    engine::TouchListener openPopupListener(const engine::Ref<engine::DisplayObject>& shade,
                                            const engine::Ref<engine::DisplayObject>& background,
                                            const LevelObjectRef& area) const;
    engine::TouchListener openDoorListener(const LevelObjectRef& door) const;
    engine::TouchListener dragDropListener(const LevelObjectRef& item, const DropRule& rule) const;

private:
    // Starts a tween owned by the level and keeps it for cleanUp.
    engine::TweenHandle tween(const engine::Ref<engine::DisplayObject>& target, engine::TweenDef def) const;
    // Shows a text on a caption at full opacity, holds it, then fades it out.
    void showCaption(const engine::Ref<engine::Text>& caption, const std::string& text, double holdMs,
                     double fadeMs) const;
    void playObjectSound(const LevelObject& object) const;
    // Plays one of the toolkit's own sounds when sound is on; the channel goes to `channel`.
    void playEffect(engine::SoundHandle sound, int& channel) const;
    void setToolkitVolume(float volume) const;
    void attachDragDrop(const std::shared_ptr<LevelObject>& item, const DropRule& rule) const;
    void removeFromInventory(const LevelObject& item) const;
    bool isInInventoryList(const LevelObject& item) const;
    // Drop cases of dragDrop (dragDrop.cpp).
    using ObjectPtr = std::shared_ptr<LevelObject>;
    void dropKey(const engine::TouchEvent& event, const ObjectPtr& item, const DropRule& rule) const;
    void dropOnProduct(const engine::TouchEvent& event, const ObjectPtr& item, const ObjectPtr& target,
                       const ObjectPtr& product, const DropRule& rule) const;
    void dropOnTarget(const engine::TouchEvent& event, const ObjectPtr& item, const ObjectPtr& target,
                      const DropRule& rule) const;
    bool dropHits(const LevelObject& target, const DropRule& rule, engine::Vec2 contentPoint) const;
    // isDropOn, except that a room object under the open close-up's picture is out of reach.
    bool dropLandsOn(const engine::DisplayObject& target, engine::Vec2 contentPoint) const;
    const LevelRules& rules() const { return m_rules; }

    LevelParts m_parts;
    ToolkitState* m_state;
    engine::OwnerId m_owner;
    int m_level;
    LevelRules m_rules;
};

}  // namespace game
