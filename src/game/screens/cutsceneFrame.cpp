// The cutscene frame: laying, deferred work kept for one clean-up, music and the watch.
#include "game/screens/cutsceneFrame.hpp"

#include "game/chain/chain.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/screens/menuParts.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr float kCaptionFontSize = 32;
// Used as it stands unless the caption asks for scaled margins. At a multiplier of 2 the box is
// then 100 narrower instead of 50.
constexpr float kCaptionMargins = 50;                // the box is this much narrower than the content area
constexpr engine::Color kCaptionColour{1, 1, 1, 1};  // light type over the dark story pictures

}  // namespace

void CutsceneFrame::enter() {
    // Compared on every frame, because the signal is a value in the shared state. The watch only
    // cleans up and changes no scene itself. It is added before begin(), so it already stands when
    // the scene's own work starts.
    m_watch = m_parts.engine.runtime().addFrameListener(owner(), [this] {
        if (m_parts.state.currentScene == kBackToMenuSignal) cleanUp();
    });
    begin();
}

void CutsceneFrame::exit() { cleanUp(); }

void CutsceneFrame::layPictures(const std::vector<PictureDef>& pictures) {
    const Layout at(m_parts.state);
    const float w = m_parts.engine.contentWidth();
    const float h = m_parts.engine.contentHeight();
    // Right edge of the picture laid last, whatever its placement. Scaled widths of 400 and 300,
    // left then afterPrevious, give centres at 200 and 400 + 150 = 550, and the edge moves on to
    // 700.
    float previousRight = 0;
    for (const PictureDef& def : pictures) {
        // Both sizes must be 0 to fill. The content size is then taken unscaled, while an authored
        // size goes through the multiplier.
        const bool fills = def.width <= 0 && def.height <= 0;
        const float pw = fills ? w : at.size(def.width);
        const float ph = fills ? h : at.size(def.height);
        auto picture = m_parts.engine.display().newImageRect(&view(), def.path, pw, ph);
        picture->name = def.name;
        switch (def.across) {
            // Positions are picture centres, so touching an edge means standing half the picture's
            // size away from it.
            case Across::left: picture->x = pw / 2; break;
            case Across::centre: picture->x = w / 2; break;
            case Across::afterPrevious: picture->x = previousRight + pw / 2; break;
        }
        switch (def.down) {
            case Down::top: picture->y = ph / 2; break;
            case Down::centre: picture->y = h / 2; break;
            case Down::bottom: picture->y = h - ph / 2; break;
        }
        picture->alpha = def.alpha;
        picture->isVisible = def.isVisible;
        previousRight = picture->x + pw / 2;
    }
}

std::shared_ptr<engine::Text> CutsceneFrame::layCaption(const CaptionDef& caption) {
    const Layout at(m_parts.state);
    const float w = m_parts.engine.contentWidth();
    const float h = m_parts.engine.contentHeight();
    engine::TextDef def;
    def.text = m_parts.strings.lookUp(caption.key);
    def.font = m_parts.state.font_2;
    def.fontSize = at.size(kCaptionFontSize);
    def.width = w - (caption.scaledMargins ? at.size(kCaptionMargins) : kCaptionMargins);
    def.height = at.size(caption.boxHeight);
    def.align = engine::TextAlign::center;
    def.color = kCaptionColour;
    def.x = w / 2;
    // This form ignores place and shift. def.height is already scaled and is scaled again here: a
    // boxHeight of 250 at multiplier 2 gives a height of 500, whose half, 250, becomes 500 above
    // the lower edge. In the other two forms shift is added unscaled.
    if (caption.scaledMargins)
        def.y = h - at.size(def.height / 2);
    else if (caption.place == CaptionPlace::bottom)
        def.y = h - def.height / 2 - caption.shift;
    else
        def.y = def.height / 2 + caption.shift;
    auto text = m_parts.engine.display().newText(&view(), def);
    text->name = kCaptionName;
    text->alpha = 0;
    return text;
}

// Sets no box width or height, unlike the caption, so only the centre point places the line.
std::shared_ptr<engine::Text> CutsceneFrame::layLine(const LineDef& line) {
    engine::TextDef def;
    def.text = m_parts.strings.lookUp(line.key);
    def.font = m_parts.state.font_2;
    def.fontSize = Layout(m_parts.state).size(line.fontSize);
    def.align = engine::TextAlign::center;
    def.color = kCaptionColour;
    def.x = m_parts.engine.contentWidth() / 2;
    def.y = m_parts.engine.contentHeight() / 2;
    auto text = m_parts.engine.display().newText(&view(), def);
    text->name = line.name;
    text->alpha = 0;
    return text;
}

void CutsceneFrame::layEffect(const EffectDef& effect) {
    const Layout at(m_parts.state);
    engine::ParticleSystem& particles = m_parts.engine.particles();
    for (const EffectEmitter& part : effect.emitters) {
        // Emitter, type and, below, field are copies, so the caller's definition keeps its
        // authored numbers and can be laid again without being scaled twice.
        engine::EmitterDef def = part.emitter;
        // The effects keep their shape: their places too take imageMultiplier.
        def.x = at.size(def.x);
        def.y = at.size(def.y);
        engine::ParticleTypeDef type = part.type;
        if (part.scalesPictures) {
            type.width = at.size(type.width);
            type.height = at.size(type.height);
        }
        auto emitter = particles.newEmitter(&view(), owner(), def);
        emitter->attach(std::move(type), part.emission);
        m_emitters.push_back(emitter);
    }
    for (engine::FieldDef field : effect.centredFields) {
        // Overwrites any position the definition carries.
        field.position = {m_parts.engine.contentWidth() / 2, m_parts.engine.contentHeight() / 2};
        particles.addField(owner(), field);
    }
}

// Emitters are held by weak reference, so one that is already gone is skipped. A second call
// starts all the remaining ones again.
void CutsceneFrame::startEffect() {
    if (m_cleaned) return;
    for (auto& ref : m_emitters)
        if (auto emitter = ref.lock()) emitter->start();
}

void CutsceneFrame::layBorders() { addBorders(m_parts, view()); }

std::shared_ptr<engine::DisplayObject> CutsceneFrame::object(const std::string& name) {
    return view().findByName(name);
}

// A handle stays in the list after its timer has fired; the list is emptied only by
// cancelTimers(), which therefore also cancels timers that have already run.
void CutsceneFrame::after(double ms, std::function<void()> fn) {
    if (m_cleaned) return;
    m_timers.push_back(
        m_parts.engine.runtime().performWithDelay(owner(), ms,
                                                  [fn = std::move(fn)](const engine::TimerEvent&) { fn(); }));
}

engine::TweenHandle CutsceneFrame::tween(const std::shared_ptr<engine::DisplayObject>& target, engine::TweenDef def) {
    // The null check lets a caller pass the result of object() straight in; a missing name then
    // yields an empty handle and no tween.
    if (m_cleaned || !target) return {};
    engine::TweenHandle handle = m_parts.engine.runtime().tweenTo(owner(), target, std::move(def));
    m_tweens.push_back(handle);
    return handle;
}

// The handle stays in m_tweens, so the clean-up cancels it a second time.
void CutsceneFrame::cancel(engine::TweenHandle tween) { m_parts.engine.runtime().cancel(tween); }

// Stops only what after() started; tweens, touches and the back-to-menu watch go on.
void CutsceneFrame::cancelTimers() {
    for (engine::TimerHandle timer : m_timers) m_parts.engine.runtime().cancel(timer);
    m_timers.clear();
}

void CutsceneFrame::onRelease(const std::shared_ptr<engine::DisplayObject>& target, std::function<void()> fn) {
    if (m_cleaned) return;
    // Returns true for every phase, not just the last, so the whole touch is consumed although fn
    // runs only at its end.
    auto listener = [fn = std::move(fn)](const engine::TouchEvent& event) {
        if (engine::ends(event)) fn();
        return true;
    };
    if (target) {
        target->addTouchListener(std::move(listener));
        m_touchTargets.push_back(target);
    } else {
        m_touchesAnywhere.push_back(m_parts.engine.runtime().addTouchListener(owner(), std::move(listener)));
    }
}

// Clears every touch listener on a remembered target, including any that was not added through
// onRelease().
void CutsceneFrame::stopListening() {
    for (auto& ref : m_touchTargets)
        if (auto target = ref.lock()) target->clearTouchListeners();
    m_touchTargets.clear();
    for (engine::ListenerHandle listener : m_touchesAnywhere) m_parts.engine.runtime().removeListener(listener);
    m_touchesAnywhere.clear();
}

void CutsceneFrame::startMusic(const std::string& path, MusicMode mode) {
    const bool soundOn = m_parts.state.isSoundOn;
    // Returns before the dispose below, so music that is already playing is left alone when a
    // looping request meets switched-off sound.
    if (m_cleaned || (mode == MusicMode::loopWhileSoundOn && !soundOn)) return;
    engine::Audio& audio = m_parts.engine.audio();
    // Releases the stream of an earlier call first, since m_music holds just one handle and the
    // clean-up could not reach an overwritten one.
    audio.dispose(m_music);
    audio.setVolume(soundOn ? engine::kFullVolume : engine::kSilence);
    m_music = audio.loadStream(path);
    engine::PlayOptions options;
    options.loops = mode == MusicMode::loopWhileSoundOn ? engine::kLoopForever : 0;
    options.owner = owner();
    audio.play(m_music, options);
}

void CutsceneFrame::goOnInChain(const std::string& key) {
    // When the chain names no successor, nothing happens at all: no clean-up runs and the scene
    // stays as it is.
    if (std::optional<Road> next = afterCutscene(key, m_parts.state.currentLevel)) goOn(next->scene, next->fadeMs);
}

void CutsceneFrame::goOn(const std::string& scene, double fadeMs) {
    // A skip touch and the end of the timetable may both lead here; the first one cleans up, so
    // the scene changes once.
    if (m_cleaned) return;
    cleanUp();
    m_parts.engine.scenes().gotoScene(scene, {fadeMs, {}});
}

void CutsceneFrame::cleanUp() {
    if (m_cleaned) return;
    // Set before anything is stopped, so a nested call returns at once and no new timer, tween,
    // touch or music can be added meanwhile. The later call from exit() finds it set too.
    m_cleaned = true;
    engine::Runtime& runtime = m_parts.engine.runtime();
    stopListening();
    runtime.removeListener(m_watch);
    cancelTimers();
    for (engine::TweenHandle tween : m_tweens) runtime.cancel(tween);
    m_tweens.clear();
    m_parts.engine.audio().dispose(m_music);  // stops its channel, then releases the stream
    m_music = {};
}

}  // namespace game
