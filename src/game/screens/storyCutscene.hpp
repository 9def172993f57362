// A story cutscene told as data: the pictures, caption, closing line and particle effect it
// lays, the timetable it plays from its entry, how a touch skips it, and the scene that
// follows. One scene class plays every such timetable, on the cutscene frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "game/screens/cutsceneFrame.hpp"
#include "game/services/achievements.hpp"

namespace game {

struct ScreenParts;

// One step of a timetable. Waits and fade-ins hold the timetable until they are over; the
// other steps take no time.
struct Step {
    enum class Kind {
        wait,          // ms
        fadeIn,        // object, from its opacity to 1 over ms
        startFadeOut,  // object, to opacity 0 over ms, while the timetable goes on
        show,          // object: made visible at once
        music,         // music path, in musicMode
        shown,         // from here on a touch goes straight on to the successor
        startEffect,   // the particle effect begins to send out particles
    };
    Kind kind = Kind::wait;
    double ms = 0;
    std::string object;
    std::string music;
    MusicMode musicMode = MusicMode::loopWhileSoundOn;

    static Step waitFor(double ms) { return {Kind::wait, ms, {}, {}, {}}; }
    static Step fadeIn(std::string object, double ms) { return {Kind::fadeIn, ms, std::move(object), {}, {}}; }
    static Step startFadeOut(std::string object, double ms) {
        return {Kind::startFadeOut, ms, std::move(object), {}, {}};
    }
    static Step show(std::string object) { return {Kind::show, 0, std::move(object), {}, {}}; }
    static Step startMusic(std::string path, MusicMode mode) { return {Kind::music, 0, {}, std::move(path), mode}; }
    static Step markShown() { return {Kind::shown, 0, {}, {}, {}}; }
    static Step startEffect() { return {Kind::startEffect, 0, {}, {}, {}}; }
};

// A touch released (or cancelled) on the skip target: once the timetable has marked the
// cutscene shown it goes on at once; before that it stops the waits and the fade-ins, sets
// every picture that fades in (and the caption) opaque, counts as shown, and the successor
// follows after waitMs. Fade-outs that are running go on.
struct SkipDef {
    enum class By { nothing, picture, anywhere };
    By by = By::nothing;
    std::string picture;  // By::picture: the object that takes the touch
    double waitMs = 0;
    bool listensDuringWait = true;  // false: touches in the wait change nothing
};

// When a cutscene's particle effect begins: with the scene's creation (of a cutscene laid
// then), with its entry, or at a startEffect step of its timetable.
enum class EffectStart { onCreate, onEnter, byStep };

struct StoryDef {
    std::string key;
    std::vector<PictureDef> pictures;  // laid in order, bottom first
    std::optional<EffectDef> effect;   // above the pictures, below the texts
    EffectStart effectStart = EffectStart::onEnter;
    std::optional<CaptionDef> caption;   // laid above the pictures
    std::optional<LineDef> closingLine;  // above the caption
    bool laysOnEntry = false;            // lay everything when entered instead of when created
    std::vector<Step> steps;             // from entry; when the last is over the successor follows
    SkipDef skip;
    std::optional<Achievement> unlockOnCreate;
    std::optional<Achievement> unlockOnEnter;
    bool showsAchievementsOnExit = false;  // leaving, by any road, first opens the network's view
};

// The scene that plays `def`, made fresh on every entry.
std::unique_ptr<engine::Scene> makeStoryCutscene(const ScreenParts& parts, StoryDef def);

}  // namespace game
