// What a room does when it is touched: captions and object sounds, the hint (room shift and
// hint circle), objects that give way to others, close-ups, the doors out of the level,
// and the clean-up when the level is left.
#include <algorithm>
#include <cmath>
#include <optional>

#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/toolkit/actions.hpp"
#include "game/toolkit/completeLevel.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

// A caption shown with these values stands for 2000 ms and then fades for 500 ms, so it is fully
// transparent 2500 ms after the touch that brought it up.
constexpr double kCaptionHoldMs = 2000;
constexpr double kCaptionFadeMs = 500;
// Used for both directions of the close-up's fade. It is also the time during which the shade
// takes touches without closing.
constexpr double kPopupFadeMs = 50;

// One pass through the circle's frames takes this long. With the fade after it, an undisturbed
// circle lasts about 10000 + 2500 = 12500 ms.
constexpr double kHintSequenceMs = 10000;
constexpr double kHintFadeMs = 2500;
constexpr float kHintScale = 0.75f;
constexpr float kHintFadedScale = 2;
// Added once per frame, so the speed of the turn follows the frame rate.
constexpr float kHintTurnPerFrame = 5;

// An object that is gone or has no view is passed over silently, so callers can hand in empty
// references for roles that a room does not fill.
void show(const LevelObjectRef& object, bool visible) {
    if (auto o = object.lock(); o && o->view) o->view->isVisible = visible;
}

// The per-frame turning of one hint circle and its fade-out, which may be started by the
// end of its sequence or by its target going away, whichever comes first.
struct HintCircleWork {
    // Filled in only after the callbacks that use it exist. They share this struct and read the
    // handle when they run, not when they are created.
    engine::ListenerHandle turning;
    // Set by the first request to fade. A later request returns at once, so a circle never gets
    // two fade tweens.
    bool fading = false;
};

}  // namespace

// Moves an image or sprite in front of a rectangle that would cover it, but only if the rectangle
// has the larger area and contains the object's centre. A 40 x 40 image (1600) behind a 100 x 50
// area (5000) is raised; behind a 30 x 30 area (900) it stays where it is.
void raiseObjectsAboveAreas(engine::Group& layer) {
    auto box = [](const engine::DisplayObject& o) {
        // A mirrored object has a negative scale; without the absolute value its box would get a
        // negative width. The box treats x and y as the centre and leaves rotation out.
        const float w = o.width * std::abs(o.xScale);
        const float h = o.height * std::abs(o.yScale);
        return engine::Rect{o.x - w / 2, o.y - h / 2, w, h};
    };
    // A copy, because insertAt below reorders the live child list while this loop runs.
    const std::vector<std::shared_ptr<engine::DisplayObject>> order = layer.children();
    for (const auto& object : order) {
        if (object->kind() != engine::ObjectKind::image && object->kind() != engine::ObjectKind::sprite) continue;
        const engine::Rect own = box(*object);
        // The position is looked up anew for each object, since raising an earlier one may have
        // shifted it.
        const auto& now = layer.children();
        const auto at = std::find(now.begin(), now.end(), object);
        // Each further match overwrites the last, so this ends as the index of the topmost
        // covering area, or stays empty and the object is not moved. With the object at 0 and the
        // area at 1, taking the object out drops the area to 0, and index 1 is then just above it.
        std::optional<size_t> above;
        for (auto it = at + 1; it != now.end(); ++it) {
            if ((*it)->kind() != engine::ObjectKind::rectangle) continue;
            const engine::Rect area = box(**it);
            if (area.width * area.height > own.width * own.height && area.contains({object->x, object->y}))
                above = size_t(it - now.begin());
        }
        // Taken out first, the object lands right above the topmost such area.
        if (above) layer.insertAt(*above, object);
    }
}

void Actions::showCaption(const engine::Ref<engine::Text>& captionRef, const std::string& text, double holdMs,
                          double fadeMs) const {
    auto caption = captionRef.lock();
    // Empty text leaves the caption as it is, so an earlier message runs out its own time.
    // kNoString is different: it goes on and replaces the earlier message with nothing.
    if (!caption || text.empty()) return;
    caption->setText(text == kNoString ? std::string() : text);
    caption->alpha = 1;
    // An earlier display's fade still runs when its time comes; a new display does not stop it.
    tween(caption, {.time = fadeMs, .delay = holdMs, .alpha = 0.0f});
}

// One object sound plays at a time. The busy flag is raised here and lowered by the sound's
// completion, and a request that comes in between is dropped, not queued.
void Actions::playObjectSound(const LevelObject& object) const {
    ToolkitState& s = *m_state;
    if (object.objSound.empty() || s.objectSoundBusy) return;
    s.objectSoundBusy = true;
    if (!m_parts.state.isSoundOn) {
        s.objectSoundBusy = false;
        return;
    }
    auto sound = s.levelSounds.find(object.id);
    engine::PlayOptions options;
    options.owner = m_owner;
    // The callback holds the state pointer, not this Actions object, which may be gone by the time
    // the sound ends.
    options.onComplete = [state = m_state](int, bool) { state->objectSoundBusy = false; };
    // An object without a loaded sound is treated like a failed play: both give channel 0.
    const int channel = sound == s.levelSounds.end() ? 0 : m_parts.engine.audio().play(sound->second, options);
    // A sound that cannot be played must not keep every later one silent.
    if (channel == 0)
        s.objectSoundBusy = false;
    else
        s.objSoundChannel = channel;
}

// Acts only when the touch ends, yet claims every phase, even when the object no longer exists.
bool Actions::giveInformation(const engine::TouchEvent& event, const LevelObjectRef& objectRef) const {
    if (!engine::ends(event)) return true;
    auto object = objectRef.lock();
    if (!object) return true;
    showCaption(m_state->textCaption, object->objText, kCaptionHoldMs, kCaptionFadeMs);
    showCaption(m_state->interactionCaption, object->objInteractionText, kCaptionHoldMs, kCaptionFadeMs);
    playObjectSound(*object);
    return true;
}

// Moves the room just far enough that a square of `margin` around the target's centre fits the pan
// rectangle, then lets the picture's limits correct the result. Close to a picture edge the target
// may therefore end nearer to the border than `margin`.
void Actions::shiftRoom(const LevelObject& target, float margin) const {
    auto room = m_state->roomLayer.lock();
    if (!room || !target.view) return;
    const PinchBounds bounds = getBounds(m_state->pinch);
    // From room coordinates to those of the room's parent. A target at 500 in a room at -100 with
    // scale 2 stands at 900. With margin 50 and a right bound of 800 the shift is 800 - 950 =
    // -150, which puts the target at 750.
    const float centreX = target.view->x * room->xScale + room->x;
    const float centreY = target.view->y * room->yScale + room->y;
    auto shift = [](float low, float high, float boundLow, float boundHigh) {
        // The low side is tested first, so it wins when the square is larger than the rectangle.
        if (low < boundLow) return boundLow - low;
        if (high > boundHigh) return boundHigh - high;
        return 0.0f;
    };
    room->x += shift(centreX - margin, centreX + margin, bounds.left, bounds.right);
    room->y += shift(centreY - margin, centreY + margin, bounds.top, bounds.bottom);
    keepBoundsCovered(m_state->pinch, *room);
    // The room was moved here directly, not by a gesture, so the hint layer has to be brought
    // along by hand; otherwise hint circles would stand beside their targets.
    if (auto hint = m_state->hintLayer.lock()) {
        hint->x = room->x;
        hint->y = room->y;
        hint->xScale = room->xScale;
        hint->yScale = room->yScale;
    }
}

void Actions::addHintCircle(const LevelObjectRef& targetRef, float) const {
    auto target = targetRef.lock();
    auto hintLayer = m_state->hintLayer.lock();
    if (!target || !target->view || !hintLayer) return;
    engine::Engine& e = m_parts.engine;
    const content::GridSheet& grid = content::kHintCircle;
    auto sheet = content::gridSheet(grid);
    auto circle = e.display().newSprite(
        hintLayer.get(), sheet,
        {{.name = "circle", .start = 1, .count = grid.frames, .time = kHintSequenceMs, .loopCount = 1}});
    circle->name = "hintCircle";
    circle->setSequence("circle");
    circle->xScale = circle->yScale = kHintScale;
    // The target's room coordinates can be used unchanged because the hint layer has the same
    // position and scale as the room.
    circle->x = target->view->x;
    circle->y = target->view->y;

    auto work = std::make_shared<HintCircleWork>();
    // The callbacks hold the circle weakly, so they do not keep it alive after it leaves the
    // display.
    engine::Ref<engine::Sprite> circleRef = circle;
    auto stopTurning = [&runtime = e.runtime(), work] { runtime.removeListener(work->turning); };
    auto fadeOut = [self = *this, circleRef, work, stopTurning] {
        if (work->fading) return;
        work->fading = true;
        self.tween(circleRef, {.time = kHintFadeMs,
                               .xScale = kHintFadedScale,
                               .yScale = kHintFadedScale,
                               .alpha = 0.0f,
                               .onComplete = stopTurning});
    };
    // Runs every frame until it is removed: by the end of the fade, by the target's disappearance,
    // or by cleanUp.
    work->turning = e.runtime().addFrameListener(m_owner, [circleRef, targetRef, fadeOut, stopTurning] {
        auto c = circleRef.lock();
        auto t = targetRef.lock();
        // A target taken out of the display tree no longer exists for the player.
        if (!c || !t || !t->view || !t->view->parent()) {
            // If the target goes away, the circle fades without turning further. After a normal
            // end of the sequence it goes on turning until the fade is complete.
            fadeOut();
            stopTurning();
            return;
        }
        // While the target is fully transparent the circle only stops turning; it is not faded
        // out.
        if (t->view->alpha > 0) c->rotation += kHintTurnPerFrame;
    });
    circle->addSpriteListener([fadeOut](const engine::SpriteEvent& event) {
        if (event.phase == engine::SpriteEvent::Phase::ended) fadeOut();
    });
    circle->play();
    // Kept so that cleanUp can remove the listener of a circle that is still turning when the
    // level is left.
    m_state->hintCircleWork.push_back(work->turning);
    target->myHintCircle = circle;
    m_state->hintCircle = circle;
}

bool Actions::makeObjectAppearOnClick(const engine::TouchEvent& event, const LevelObjectRef& a, const LevelObjectRef& b,
                                      const LevelObjectRef& c, const LevelObjectRef& d) const {
    if (!engine::ends(event)) return true;
    // Hidden first, so an object that is also passed as `a` or `d` ends up visible. In the same
    // way, `b` and `c` override `a`.
    if (auto touched = event.target.lock()) touched->isVisible = false;
    show(a, true);
    if (auto shown = a.lock(); shown && shown->view) shown->view->toFront();
    show(b, false);
    show(c, false);
    show(d, true);
    // This flag is what openDoorWithObject asks for before it lets a key finish the level.
    if (auto shown = a.lock(); shown && shown->activatesDoor) m_state->doorUnlocked = true;
    return true;
}

bool Actions::openPopup(const engine::TouchEvent& event, const engine::Ref<engine::DisplayObject>& shadeRef,
                        const engine::Ref<engine::DisplayObject>& backgroundRef, const LevelObjectRef& areaRef) const {
    if (!engine::ends(event)) return true;
    auto area = areaRef.lock();
    if (!area) return true;
    // The event has already been checked as an ending one, so the area's captions and sound start
    // at once.
    giveInformation(event, areaRef);
    if (auto background = backgroundRef.lock()) {
        background->isVisible = true;
        background->toFront();
    }
    m_state->openCloseUp = backgroundRef;
    playEffect(m_state->popupOpenSound, m_state->popupSoundChannel);
    // Each element is raised in list order after the background, so they all lie above it and the
    // last one is on top.
    for (const LevelObjectRef& element : area->elements) {
        if (auto o = element.lock(); o && o->view) {
            o->view->isVisible = true;
            o->view->toFront();
        }
    }
    show(area->toBePlaced, true);

    // The shade holds back every touch at once, but closes the popup only once it is fully open.
    auto armed = std::make_shared<bool>(false);
    if (auto shade = shadeRef.lock()) {
        // Every opening adds a listener bound to its own background and area. Without this, a
        // listener from an earlier opening would still answer and close the wrong close-up.
        shade->clearTouchListeners();
        const bool closes = rules().shadeClosesPopup;
        shade->addTouchListener([self = *this, armed, closes, backgroundRef, areaRef](const engine::TouchEvent& e) {
            // A touch that ends 20 ms after opening is swallowed; one that ends after the 50 ms
            // fade closes the close-up, if the level's rules allow it.
            if (*armed && closes && engine::ends(e)) self.closePopup(backgroundRef, areaRef);
            return true;
        });
    }
    tween(m_state->popupLayer, {.time = kPopupFadeMs, .alpha = 1.0f, .onComplete = [armed] { *armed = true; }});
    return true;
}

// The contents are hidden only when the fade is complete, so they fade together with the layer
// instead of vanishing at its start. The closing sound comes at that moment too.
void Actions::closePopup(const engine::Ref<engine::DisplayObject>& backgroundRef, const LevelObjectRef& areaRef) const {
    tween(m_state->popupLayer,
          {.time = kPopupFadeMs, .alpha = 0.0f, .onComplete = [self = *this, backgroundRef, areaRef] {
               self.playEffect(self.m_state->popupCloseSound, self.m_state->popupSoundChannel);
               if (auto background = backgroundRef.lock()) background->isVisible = false;
               // toBePlaced stays shown: the transparent layer hides it.
               if (auto area = areaRef.lock())
                   for (const LevelObjectRef& element : area->elements) show(element, false);
           }});
}

// The door's toLevel alone decides here; doorUnlocked is reset but not asked. The phase is not
// looked at, and the event is left unclaimed in every case.
bool Actions::openDoor(const engine::TouchEvent&, const LevelObjectRef& doorRef) const {
    auto door = doorRef.lock();
    if (!door || !door->toLevel) return false;
    m_state->doorUnlocked = false;
    completeLevel(m_parts, m_level);
    return false;
}

// A key dropped off the door goes back to its start position, if it has one. Dropped on a door
// that is still locked, it stays where it is. Only an unlocked door and a key with toLevel
// complete the level.
void Actions::openDoorWithObject(const engine::TouchEvent& event, const LevelObjectRef& keyRef,
                                 const LevelObjectRef& doorRef) const {
    auto key = keyRef.lock();
    auto door = doorRef.lock();
    if (!key || !key->view) return;
    if (!door || !door->view || !dropLandsOn(*door->view, event.position)) {
        if (key->x1 && key->y1) {
            key->view->x = *key->x1;
            key->view->y = *key->y1;
        }
        return;
    }
    if (!m_state->doorUnlocked || !key->toLevel) return;
    m_state->doorUnlocked = false;
    key->view->alpha = 0;
    completeLevel(m_parts, m_level);
}

void Actions::cleanUp() const {
    ToolkitState& s = *m_state;
    engine::Engine& e = m_parts.engine;
    // Reset here so that the next level's object sounds do not depend on the completion of a sound
    // from this one.
    s.objectSoundBusy = false;
    if (auto caption = s.textCaption.lock()) caption->setText("");
    if (auto caption = s.interactionCaption.lock()) caption->setText("");
    if (s.musicStream) {
        e.audio().stop();
        e.audio().dispose(s.musicStream);
        // An empty handle is how playMusic and setSound tell that no stream is loaded.
        s.musicStream = {};
    }
    for (const auto& [id, sound] : s.levelSounds) {
        e.audio().stop();
        e.audio().dispose(sound);
    }
    s.levelSounds.clear();
    // The list can still contain finished tweens, because they are dropped only when the next one
    // starts.
    for (engine::TweenHandle handle : s.tweenList) e.runtime().cancel(handle);
    s.tweenList.clear();
    s.inventoryList.clear();
    for (engine::ListenerHandle handle : s.hintCircleWork) e.runtime().removeListener(handle);
    s.hintCircleWork.clear();
    // Its sequence would still end while the level's view fades out, and start its fade-out
    // tween for a level that has already let go of its work.
    if (auto circle = s.hintCircle.lock()) circle->pause();
}

// The listener carries its own copy of Actions, so it does not depend on the object it was made
// from. The level object is held weakly and looked up at each touch.
engine::TouchListener Actions::giveInformationListener(const LevelObjectRef& object) const {
    return [self = *this, object](const engine::TouchEvent& event) { return self.giveInformation(event, object); };
}

engine::TouchListener Actions::openPopupListener(const engine::Ref<engine::DisplayObject>& shade,
                                                 const engine::Ref<engine::DisplayObject>& background,
                                                 const LevelObjectRef& area) const {
    return [self = *this, shade, background, area](const engine::TouchEvent& event) {
        return self.openPopup(event, shade, background, area);
    };
}

engine::TouchListener Actions::openDoorListener(const LevelObjectRef& door) const {
    return [self = *this, door](const engine::TouchEvent& event) { return self.openDoor(event, door); };
}

}  // namespace game
