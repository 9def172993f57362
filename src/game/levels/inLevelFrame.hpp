// The part of a level that is the same whichever its kind: the in-level menu (its shade,
// background and buttons, the two share buttons and the sound switch), the menu button that
// opens it, the hint button with its cool-down, the level music, the letterbox borders, the
// leave guard that sees the level left (the player's choice, the back key, a chapter level
// that has moved on) and the clean-up that runs once per level left. The adventure frame
// (adventureLevel) and the hidden-object frame (hiddenObjectScene) each hold one; where the
// two kinds differ is the data of InLevelFrameDef, so a change to the in-level menu is made
// here once.
//
// Named objects: menuShade, menuBackground, menuButtons (the group of the menu's own
// buttons) with the push buttons buttonMainMenu, buttonSound, buttonExit (not on the 960
// by 640 area), twitter and facebook; menuButton (the push button "buttonMenu"); the borders
// topBorder, downBorder, leftBorder, rightBorder.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/button.hpp"
#include "engine/display.hpp"
#include "engine/runtime.hpp"
#include "game/context/runParts.hpp"
#include "game/toolkit/actions.hpp"

namespace game {

// The menu button stands this far right of and above its place flush in the bottom right
// corner.
inline constexpr float kMenuButtonInset = 4;

// How the open menu holds the hint button's cool-down (and, through holdLevel, what the
// level runs itself).
enum class MenuHold {
    whileShown,   // from the first frame the menu is fully shown to the first it is fully gone
    fromOpening,  // from the press that opens the menu to the touch that closes it
};

// What the music and the menu's sound switch go through.
enum class LevelSound {
    // The toolkit's: its four channels, paused while the sound is off, and its level music,
    // started from the beginning when the level was entered with the sound off.
    toolkitChannels,
    // The frame's own level music, faded in; the switch sets its channel's volume, and
    // closing the menu wakes the music if it stands still.
    ownMusic,
};

// What a text button of the in-level menu does.
enum class MenuAction {
    mainMenu,  // leaves for the main menu
    sound,     // the sound switch
    exit,      // ends the game
    retry,     // plays the level again from its loader
};

struct InLevelFrameDef {
    bool scaledMenuFont = true;    // the menu's labels at 30 x imageMultiplier, else at 30
    double mainMenuFadeMs = 2500;  // "buttonMainMenu" to the main menu
    std::string retryScene;        // "buttonEndRestart" (a timed level's time-out) leads here ...
    double retryFadeMs = 0;        // ... with this fade
    int chapterLevel = 0;          // not 0: the level counts as left once currentLevel is another
    MenuHold menuHold = MenuHold::fromOpening;
    LevelSound sound = LevelSound::ownMusic;
    bool stripsAboveMenu = true;  // the top and bottom borders lie above the menu too

    // Points the hint at something; false when there is nothing to point at, and the
    // cool-down does not start.
    std::function<bool()> giveHint;
    // Saves the unfinished play: when the player chooses the main menu or exit (before the
    // scene changes) and on the first frame the level is seen left.
    std::function<void()> saveProgress;
    // With MenuHold::whileShown: the menu now holds (true) or lets go (false) what the level
    // runs itself.
    std::function<void(bool held)> holdLevel;
    // The level's own per-frame work, after the menu's hold and before the leave guard.
    std::function<void()> levelFrame;
    // What the level stops itself when the per-frame work stops.
    std::function<void()> stopLevel;
};

class InLevelFrame {
public:
    // Made in the level scene's create, with the scene's owner: every tween and listener of
    // the frame is the scene's. A level being loaded clears the clean-up guard.
    InLevelFrame(const LevelParts& parts, engine::OwnerId owner, InLevelFrameDef def);

    // ---- Building (the scene's create)

    // The menu in the layer, which stays fully transparent until the menu opens.
    void buildMenu(const std::shared_ptr<engine::Group>& menuLayer);
    // Into the interface layer: the inventory bar (a named stand-in when there is none),
    // which holds every touch on its lowest `solidShare` of its height (what lies above lets
    // them through), the menu button in the bottom right corner and the hint button, shown
    // and wired. Returns the bar.
    std::shared_ptr<engine::DisplayObject> buildInterface(engine::Group& interfaceLayer,
                                                          std::shared_ptr<engine::DisplayObject> bar,
                                                          const std::shared_ptr<engine::Sprite>& hintButton,
                                                          float solidShare = 1);
    // Starts the level music, if it has any (the level's object sounds go to the toolkit).
    void playMusic(const std::string& file, const std::map<std::string, engine::SoundHandle>& sounds = {});
    // The four border pictures in the layer; the top and bottom ones then on top of `view`
    // when they lie above the menu.
    void buildBorders(engine::Group& layer, engine::Group& view) const;
    // A black shade at half opacity over the whole content area.
    std::shared_ptr<engine::Rectangle> addShade(engine::Group& parent, const std::string& name) const;
    // The menu's picture, centred.
    std::shared_ptr<engine::Image> addMenuBackground(engine::Group& parent, const std::string& name) const;
    // The menu's text buttons of those ids, one under the other from one button height above
    // the centre ("buttonExit" left out on the 960 by 640 area).
    void addMenuButtons(engine::Group& parent, const std::vector<std::string>& ids, bool scaledFont);

    // ---- Playing

    // Starts the per-frame work: the menu's hold, the level's own work, the leave guard.
    void startFrameWork();
    // Stops it, once: the menu's fade, the hint's cool-down and what the level runs.
    void stopFrameWork();
    // Fades the menu in (ending any drag held under it) or out.
    void openMenu();
    void closeMenu();
    // Hides the menu's own buttons, under an overlay that brings its own.
    void hideMenuButtons();
    // Left by the player's choice, the back key or, for a chapter level, the chapter moving on.
    bool isLeft() const;
    // MenuHold::whileShown: the menu holds the level.
    bool isMenuHeld() const { return m_menuPauseLatch; }

    // ---- Leaving

    // Stops the per-frame work; then, once per level left (GameState::isCleanedUp), runs
    // `release` (what the scene built and runs) and lets go of the frame's own music.
    void cleanUp(const std::function<void()>& release);
    bool isCleanedUp() const;
    // Clears the flags for the next visit (the scene's destroy).
    void reset();

private:
    void act(MenuAction action, engine::Button& button);
    void fadeMenu(float alpha);
    void pressHint();
    void everyFrame();
    void holdWhileShown();
    void playOwnMusic(const std::string& file);
    void switchOwnMusic(engine::Button& button);

    LevelParts m_parts;
    engine::OwnerId m_owner;
    InLevelFrameDef m_def;
    Actions m_actions;

    engine::Ref<engine::Group> m_menuLayer;
    engine::Ref<engine::Group> m_menuButtons;
    engine::Ref<engine::Sprite> m_hintButton;
    engine::TweenHandle m_menuTween;  // the menu's current fade
    engine::ListenerHandle m_frameWork;
    engine::SoundHandle m_musicStream;  // LevelSound::ownMusic
    int m_musicChannel = 0;

    bool m_isStopped = false;
    bool m_isLeaving = false;
    bool m_menuPauseLatch = false;
    bool m_isHintBusy = false;
    bool m_isHintCoolingDown = false;  // the cool-down is running, whether the menu holds it or not
    bool m_isHintPausedByMenu = false;
};

}  // namespace game
