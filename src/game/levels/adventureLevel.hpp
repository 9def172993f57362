// The frame that every adventure level scene stands on. It takes the level the loader built
// (a LevelBundle), lays the layer stack, the in-level menu, the inventory bar, the menu and
// hint buttons, the captions, the room and the popup shade, runs the per-frame work (the
// menu pausing the hint's cool-down and the clock, the stop when the level is left) and, in
// the timed levels, the countdown clock with its time-out overlay. Every way out of the
// level passes its exit, which runs the toolkit's clean-up once.
//
// A level derives from AdventureLevel and adds only its own part. What it lays out and wires
// is its LevelTable (levelTable.hpp), which the frame reads; through the hooks it adds what
// the table cannot say: its extras, its puzzle's own rules, its per-frame work and what it
// stops when the level is left. How levels differ in the frame itself (menu fonts and fades,
// multi-touch, the clock) is data too: LevelFrameDef, given in the level's descriptor. The
// menu, the menu and hint buttons, the music, the borders, the leave guard and the clean-up
// are the in-level frame that the hidden-object levels share (inLevelFrame.hpp).
//
// Named objects of the frame: inventory, hintButton, menuButton (the push button
// "buttonMenu"), textCaption, interactionCaption, scene1, popupShade, menuShade,
// menuBackground and the push buttons buttonMainMenu, buttonSound, buttonExit (not on the
// 960 by 640 area), twitter and facebook; in timed levels clock and clockHand, and once the
// time is up timeOutOverlay with timeOutShade, timeOutBackground and the push buttons
// buttonEndRestart, buttonMainMenu, buttonExit, twitter and facebook (the menu's own
// buttons are hidden under it); the borders topBorder, downBorder, leftBorder, rightBorder.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "engine/scene.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/inLevelFrame.hpp"
#include "game/levels/levelFrameDef.hpp"
#include "game/levels/levelTable.hpp"
#include "game/loaders/levelObject.hpp"
#include "game/state/layout.hpp"
#include "game/toolkit/actions.hpp"

namespace game {

// The clock's hand (content::kLevel6ClockHand) runs through its 13 frames, then shows the
// last one again: the time is up.
inline constexpr int kClockSteps = 14;

class AdventureLevel : public engine::Scene {
public:
    // Made by the scene's factory before each creation; switches multi-touch on unless the
    // frame says otherwise. The table outlives the scene.
    AdventureLevel(const LevelParts& parts, LevelFrameDef def, const LevelTable& table = kEmptyLevelTable);

    // Takes the LevelBundle of `params` (a scene entered without one builds its level here).
    void create(const std::any& params) final;
    void enter() final;
    void exit() final;
    void destroy() final;

    const LevelFrameDef& frameDef() const { return m_def; }
    // The objects the hint may point at, in the order the level added them.
    const std::vector<LevelObjectRef>& hintTargets() const { return m_hintTargets; }

protected:
    // ---- What a level adds to the frame

    // What its table cannot lay out (create, right after the table's objects, popup areas
    // and hint targets, themselves after the room and the popup shade).
    virtual void buildLevel() {}
    // Animations, sounds, particles, items placed straight into the inventory (create, last).
    virtual void buildExtras() {}
    // Touch handlers and drop rules beyond its table's (enter, after the table's, before the
    // per-frame work starts).
    virtual void wireLevel() {}
    // Its own per-frame work, after the menu's pause and resume.
    virtual void levelFrame() {}
    // Stops what it runs itself; called once, when the per-frame work stops.
    virtual void stopLevel() {}
    // Its part of the exit, after the toolkit's clean-up.
    virtual void leaveLevel() {}
    // Resets its own flags (destroy).
    virtual void resetLevel() {}
    // Timed levels: the clock's hand has moved on to this step (2 to 14).
    virtual void countdownStep(int step) { (void)step; }
    // Timed levels: the winning move is in. Asked every frame before the time-out check;
    // once true, the clock stops where its hand stands, for good.
    virtual bool isSolved() const { return false; }

    // ---- For the levels

    const LevelParts& parts() const { return m_parts; }
    const Actions& actions() const { return *m_actions; }
    const Layers& layers() const { return m_layers; }
    // Authored coordinates and sizes on this run's content area.
    Layout layout() const;
    // The bundle's object of that id (a hidden stand-in, with a console line, if it has none).
    std::shared_ptr<LevelObject> object(const std::string& id);
    // The bundle's popup picture of that id (a hidden stand-in if it has none).
    std::shared_ptr<engine::DisplayObject> popupPicture(const std::string& id);
    const std::shared_ptr<engine::Rectangle>& popupShade() const { return m_popupShade; }
    // Inserts the object's view into the layer on top and shows or hides it.
    void put(const std::shared_ptr<LevelObject>& object, engine::Group& layer, bool visible);
    // Moves an object whose setup position is relative to the popup picture's top left
    // corner to where it lies on the picture.
    void placeOnPopup(LevelObject& object, const engine::DisplayObject& popup);
    // Marks a popup area and lists the objects that lie on its picture.
    void markPopupArea(LevelObject& area, const std::vector<std::shared_ptr<LevelObject>>& elements);
    void addHintTarget(const std::shared_ptr<LevelObject>& object);

private:
    engine::Group& layer(Layer which) const;
    void layOutTable();
    void wireTable();
    engine::TouchListener listenerFor(const Wiring& wiring, const std::shared_ptr<LevelObject>& object);
    DropRule dropRule(const RuleNames& names);
    InLevelFrameDef inLevelFrameDef();
    void buildInterface();
    bool giveHint();
    void clockFrame();
    // Stops the clock where its hand stands, for good: closing the menu does not start it
    // again, and the time no longer runs out.
    void stopCountdown();
    void holdClock(bool held);
    void stopClockAndLevel();
    void buildCountdown();
    // Asks for the clock's pictures ahead, for a clock laid at the entry.
    void prefetchCountdown();
    void showTimeOut();

    LevelParts m_parts;
    LevelFrameDef m_def;
    const LevelTable& m_table;
    LevelBundle m_bundle;
    std::optional<Actions> m_actions;
    std::optional<InLevelFrame> m_frame;
    Layers m_layers;
    std::shared_ptr<engine::Rectangle> m_popupShade;
    std::shared_ptr<engine::DisplayObject> m_inventoryBar;
    std::vector<LevelObjectRef> m_hintTargets;
    std::shared_ptr<engine::Sprite> m_clockHand;
    std::vector<engine::TweenHandle> m_clockTweens;

    bool m_isClockRunning = false;  // the hand has slid in and started
    bool m_isTimeUp = false;        // the time-out latch
    bool m_isClockStopped = false;  // the level stopped its clock
};

}  // namespace game
