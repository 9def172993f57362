// The frame of the two hidden-object scenes, "scripts.levels.hiddenObjectsLevel" (the
// chapter's levels 3, 9, 10, 11, 18, 21, 24, 25) and its twin "scripts.levels.lostLevel".
// It takes the level its loader built (a HiddenObjectBundle), lays the room that pinchm
// zooms and pans, lists at most three names of the objects to find in the bottom bar, takes
// taps handed on by pinchm, and runs the finds, the miss marks, the hint's choice of target
// and the saving of an unfinished play; the menu overlay with its sound switch and share
// buttons, the hint button, the music and the borders are the in-level frame that the
// adventure levels share (inLevelFrame.hpp). The twins differ in where a miss mark goes,
// the hint circle's frames, the slot width and what the last find leads to; each derives
// from this frame in its own file.
//
// Named objects: roomContainer, roomLayer, hintLayer, interfaceLayer, sideBorderLayer,
// menuLayer; background and every object by its record's id; missMark, hintCircle,
// inventory, hintButton, slotLeft, slotMiddle, slotRight, menuButton (the push button
// "buttonMenu"), menuShade, menuBackground, menuButtons with the push buttons
// buttonMainMenu, buttonSound, buttonExit (not on the 960 by 640 area), twitter, facebook;
// the borders topBorder, downBorder, leftBorder, rightBorder.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/inLevelFrame.hpp"
#include "game/levels/nameSlots.hpp"
#include "game/loaders/hiddenObject.hpp"

namespace game {

inline constexpr double kFindFadeMs = 1000;
inline constexpr double kSlotFadeMs = 300;
inline constexpr float kHintBringIntoViewMargin = 50;

class HiddenObjectScene : public engine::Scene {
public:
    void create(const std::any& params) final;
    void enter() final;
    void exit() final;
    void destroy() final;

    // The record id of the object whose name the slot (slotLeft, slotMiddle, slotRight)
    // shows; nullopt when the slot is empty or there is no such slot.
    std::optional<std::string> objectNamedBy(const std::string& slotName) const;
    // Objects not yet found, the special item included.
    int remaining() const { return m_remaining; }

protected:
    HiddenObjectScene(const LevelParts& parts, HiddenObjectKind kind, float slotWidth);

    // ---- What the twins do differently

    // A tap that found nothing, at a point in content coordinates.
    virtual void showMissMark(engine::Vec2 contentPoint) = 0;
    // The hint circle's sheet.
    virtual engine::SheetRef hintCircleSheet() const = 0;
    // The last object has been found: move the row on and change scene.
    virtual void finishLevel() = 0;
    // Their own part of the clean-up.
    virtual void leaveLevel() {}

    // ---- For the twins

    const LevelParts& parts() const { return m_parts; }
    const HiddenObjectBundle& bundle() const { return m_bundle; }
    engine::Group& roomLayer() const { return *m_roomLayer; }
    engine::Group& interfaceLayer() const { return *m_interfaceLayer; }
    // Starts a tween owned by the scene and kept for the clean-up.
    engine::TweenHandle tween(const engine::Ref<engine::DisplayObject>& target, engine::TweenDef def);

private:
    InLevelFrameDef inLevelFrameDef();
    void makeLayers();
    void takeBundle(const std::any& params);
    void buildInterface();
    void buildRoom();
    void makeSlots();

    void onTap(const HiddenObjectRef& object, engine::Vec2 contentPoint);
    void find(const std::shared_ptr<HiddenObject>& object);
    void fadeOutSlotOf(const std::string& name);
    void refill(Slot slot);
    void fadeSlot(Slot slot, float alpha, std::function<void()> then = {});
    void showSlotTexts();

    bool giveHint();
    std::shared_ptr<HiddenObject> hintTarget() const;
    void bringIntoView(const engine::DisplayObject& target);
    void addHintCircle(const std::shared_ptr<HiddenObject>& target);

    void saveProgress();
    void cleanUp();

    LevelParts m_parts;
    HiddenObjectKind m_kind;
    float m_slotWidth;
    HiddenObjectBundle m_bundle;
    std::optional<InLevelFrame> m_frame;

    std::shared_ptr<engine::Group> m_roomContainer;
    std::shared_ptr<engine::Group> m_roomLayer;
    std::shared_ptr<engine::Group> m_hintLayer;
    std::shared_ptr<engine::Group> m_interfaceLayer;
    std::shared_ptr<engine::Group> m_sideBorderLayer;
    std::shared_ptr<engine::Group> m_menuLayer;
    std::shared_ptr<engine::Sprite> m_hintButton;
    std::array<std::shared_ptr<engine::Text>, 3> m_slotTexts;
    std::array<engine::TweenHandle, 3> m_slotTweens;
    std::optional<NameSlots> m_slots;

    std::vector<HiddenObjectRef> m_chosen;  // the chosen objects, in list order
    int m_remaining = 0;
    bool m_isSpecialItemChosen = false;
    std::vector<engine::TweenHandle> m_tweens;
    engine::Ref<engine::Sprite> m_hintCircle;  // the most recent one
    engine::ListenerHandle m_turning;
    engine::ListenerHandle m_notifications;
};

}  // namespace game
