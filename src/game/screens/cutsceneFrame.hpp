// The frame that every story cutscene and picture interlude stands on: it lays pictures, the
// story caption, a closing line and particle effects in the content area with the letterbox
// borders, keeps every timer, tween and touch listener it starts so that one clean-up stops
// them all, plays the cutscene's music, and watches the back-to-menu signal. The clean-up
// runs once, on every road out (the scene's own change to its successor, the back key);
// after it nothing of the scene fires, in particular no timer of it changes scenes later.
// A particle effect is the exception that lasts a little longer: the engine moves it until
// the scene is discarded and then releases it with the scene, so the smoke goes on through
// the fade out instead of vanishing when it begins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/display.hpp"
#include "engine/particles.hpp"
#include "engine/runtime.hpp"
#include "engine/scene.hpp"
#include "game/context/runParts.hpp"

namespace game {

// Where a picture lies in the content area.
enum class Across { left, centre, afterPrevious };  // afterPrevious: touching the picture laid before
enum class Down { top, centre, bottom };

struct PictureDef {
    std::string name;
    std::string path;
    float width = 0;  // before imageMultiplier; 0 by 0: exactly the content area
    float height = 0;
    Across across = Across::centre;
    Down down = Down::centre;
    float alpha = 1;
    bool isVisible = true;
};

// The story caption ("textCaption"): the text of a string key in font_2 at 32 times
// imageMultiplier, in a box as wide as the content area less 50, fully transparent at first.
enum class CaptionPlace { bottom, top };
struct CaptionDef {
    std::string key;
    float boxHeight = 250;  // before imageMultiplier
    CaptionPlace place = CaptionPlace::bottom;
    float shift = 0;  // towards the middle: "raised" at the bottom, "lowered" at the top
    // The opening act's caption: its side margins are 50 times imageMultiplier and its centre
    // lies half its (scaled) height times imageMultiplier above the lower edge.
    bool scaledMargins = false;
};

// One line of text in font_2 at fontSize times imageMultiplier, in the centre of the content
// area, fully transparent at first: the ending's closing words.
struct LineDef {
    std::string name;
    std::string key;
    float fontSize = 40;  // before imageMultiplier
};

// One emitter of a particle effect with the one particle type it sends out. The emitter's
// place is authored for the 1280 by 800 area and multiplied by imageMultiplier.
struct EffectEmitter {
    engine::EmitterDef emitter;
    engine::ParticleTypeDef type;
    engine::EmissionDef emission;
    bool scalesPictures = false;  // the particle pictures' size is multiplied as well
};

// A particle effect: its emitters, stopped until started, and the fields that push their
// particles, each about the centre of the content area (whatever position it holds).
struct EffectDef {
    std::vector<EffectEmitter> emitters;
    std::vector<engine::FieldDef> centredFields;
};

enum class MusicMode {
    loopWhileSoundOn,    // full volume, looping without end; nothing at all while sound is off
    onceAtSwitchVolume,  // played once, at full volume or, while sound is off, at volume 0
};

inline constexpr const char* kCaptionName = "textCaption";

class CutsceneFrame : public engine::Scene {
public:
    explicit CutsceneFrame(const SceneParts& parts) : m_parts(parts) {}

    // Starts the back-to-menu watch, then the scene's own begin().
    void enter() override;
    // Runs the clean-up.
    void exit() override;

protected:
    // The scene's entry work: its timetable, touches and music.
    virtual void begin() = 0;

    const SceneParts& parts() const { return m_parts; }

    // Lays the pictures in order on top of the view; an afterPrevious picture touches the one
    // laid just before it in this call.
    void layPictures(const std::vector<PictureDef>& pictures);
    std::shared_ptr<engine::Text> layCaption(const CaptionDef& caption);
    std::shared_ptr<engine::Text> layLine(const LineDef& line);
    // Lays the effect's emitters on top of the view and adds its fields, all owned by the scene.
    void layEffect(const EffectDef& effect);
    // Every emitter laid so far begins to send out particles.
    void startEffect();
    void layBorders();
    // The view's object of that name, or null.
    std::shared_ptr<engine::DisplayObject> object(const std::string& name);

    // Deferred work, all of it kept for the clean-up; nothing is started once it has run.
    void after(double ms, std::function<void()> fn);
    engine::TweenHandle tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenDef def);
    void cancel(engine::TweenHandle tween);
    void cancelTimers();
    // Calls fn when a touch on `target` is released or cancelled; a null target takes every
    // touch that nothing else handled, anywhere on the screen. The touch is consumed.
    void onRelease(const std::shared_ptr<engine::DisplayObject>& target, std::function<void()> fn);
    void stopListening();

    // Streams the file as the mode says; the clean-up stops and releases it.
    void startMusic(const std::string& path, MusicMode mode);

    // Cleans up and changes to `scene` with the fade; nothing once the clean-up has run.
    void goOn(const std::string& scene, double fadeMs);
    // Cleans up and changes to what the chain says follows `key` on the way into currentLevel.
    void goOnInChain(const std::string& key);
    void cleanUp();
    bool isCleanedUp() const { return m_cleaned; }

private:
    SceneParts m_parts;
    std::vector<engine::TimerHandle> m_timers;
    std::vector<engine::TweenHandle> m_tweens;
    std::vector<engine::Ref<engine::DisplayObject>> m_touchTargets;
    std::vector<engine::ListenerHandle> m_touchesAnywhere;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_emitters;
    engine::ListenerHandle m_watch;
    engine::SoundHandle m_music;
    bool m_cleaned = false;
};

}  // namespace game
