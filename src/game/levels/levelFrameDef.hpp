// How the frame of one adventure level differs from the others': the menu's fonts and fade,
// multi-touch, whether an open close-up holds touches, and the countdown of a timed level.
// Each level gives its own in its descriptor (levelDescriptor.hpp); the defaults are the
// common frame.
#pragma once

#include <optional>

namespace game {

// The countdown of a timed level.
struct CountdownDef {
    double timeMs = 0;           // the hand's whole run of 14 steps
    double slideMs = 1500;       // clock and hand slide down into the content area
    double retryFadeMs = 1000;   // "buttonEndRestart" back to the adventure loader
    bool buildOnCreate = false;  // the clock comes with the scene's creation, not its entry
};

// What the frame of one level is made of.
struct LevelFrameDef {
    int level = 0;
    bool switchesMultitouchOn = true;       // for the pinch zoom; once on, it stays on
    bool scaledMenuFont = true;             // menu labels at 30 x imageMultiplier, else 30
    double mainMenuFadeMs = 1000;           // "buttonMainMenu"
    bool popupPicturesHoldTouches = true;   // a touch on an open close-up goes no further
    std::optional<CountdownDef> countdown;  // timed levels only
};

}  // namespace game
