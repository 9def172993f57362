// The hidden-object frame: taking the bundle over, the layers, the interface and the menu,
// the room with its taps, the finds and the name slots, the hint, the saving of an
// unfinished play and the clean-up on leaving.
#include "game/levels/hiddenObjectScene.hpp"

#include <algorithm>
#include <utility>

#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "game/state/hiddenObjectProgress.hpp"
#include "game/state/layout.hpp"
#include "game/toolkit/pinchm.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

constexpr float kSlotHeight = 100;
constexpr float kSlotFontSize = 22;  // times imageMultiplier
constexpr float kSlotBelowBarCentre = 30;
constexpr engine::Color kSlotColour{1, 1, 1, 1};
constexpr float kPanBarHeight = 90;  // times imageMultiplier: the room covers the screen down to the bar
constexpr double kMainMenuFadeMs = 2500;
constexpr float kFoundScale = 1.5f;
constexpr float kFoundRestScale = 0.2f;
constexpr double kHintCircleMs = 10000;
constexpr double kHintCircleFadeMs = 2500;
constexpr float kHintCircleFadedScale = 2;
constexpr double kHintCircleFoundFadeMs = 1000;
// At 5 degrees a frame the circle makes a full turn in 72 frames.
constexpr float kHintCircleTurn = 5;  // degrees a frame

}  // namespace

HiddenObjectScene::HiddenObjectScene(const LevelParts& parts, HiddenObjectKind kind, float slotWidth)
    : m_parts(parts), m_kind(kind), m_slotWidth(slotWidth) {}

// Starts a tween and keeps its handle, so that cleanUp() can cancel whatever is still under way.
// Handles that no longer run are dropped first; without that the list would grow with every find,
// slot fade and hint.
engine::TweenHandle HiddenObjectScene::tween(const engine::Ref<engine::DisplayObject>& target, engine::TweenDef def) {
    engine::Runtime& runtime = m_parts.engine.runtime();
    std::erase_if(m_tweens, [&](engine::TweenHandle h) { return !runtime.isRunning(h); });
    engine::TweenHandle handle = runtime.tweenTo(owner(), target, std::move(def));
    m_tweens.push_back(handle);
    return handle;
}

// ---- Building -------------------------------------------------------------------------

void HiddenObjectScene::create(const std::any& params) {
    // Two fingers zoom the room.
    m_parts.engine.touch().setMultitouch(true);
    m_frame.emplace(m_parts, owner(), inLevelFrameDef());
    // From the first frame on, a level left saves what has been found.
    m_frame->startFrameWork();
    // The order from here on matters: the interface and the room are inserted into these layers
    // and read the bundle, so both must be there before buildInterface() and buildRoom().
    makeLayers();
    takeBundle(params);
    buildInterface();
    m_frame->playMusic(m_bundle.var1);
    buildRoom();
    m_frame->buildBorders(*m_sideBorderLayer, view());
}

InLevelFrameDef HiddenObjectScene::inLevelFrameDef() {
    return {.mainMenuFadeMs = kMainMenuFadeMs,
            .menuHold = MenuHold::fromOpening,
            .sound = LevelSound::ownMusic,
            .stripsAboveMenu = true,
            .giveHint = [this] { return giveHint(); },
            .saveProgress = [this] { saveProgress(); }};
}

void HiddenObjectScene::makeLayers() {
    engine::Display& display = m_parts.engine.display();
    auto group = [&](engine::Group* parent, const char* name) {
        auto made = display.newGroup(parent);
        made->name = name;
        return made;
    };
    m_roomContainer = group(&view(), "roomContainer");
    // The hint layer is a sibling of the room layer, not its child, so the room's pan and zoom do
    // not carry over to it by themselves: bringIntoView() has to copy them.
    m_roomLayer = group(m_roomContainer.get(), "roomLayer");
    m_hintLayer = group(m_roomContainer.get(), "hintLayer");
    m_interfaceLayer = group(&view(), "interfaceLayer");
    m_sideBorderLayer = group(&view(), "sideBorderLayer");
    m_menuLayer = group(&view(), "menuLayer");
    m_menuLayer->alpha = 0;
}

// The pointer form of any_cast gives null both for empty params and for any other type, so either
// case falls through to building the level here, from the current number of this scene's kind.
void HiddenObjectScene::takeBundle(const std::any& params) {
    if (const auto* bundle = std::any_cast<HiddenObjectBundle>(&params)) {
        m_bundle = *bundle;
        return;
    }
    const int level = currentNumberOf(m_parts.state, m_kind);
    m_parts.engine.log().line("hidden-object scene of " + std::to_string(level)
                              + " was entered without its loader; building it here");
    m_bundle = buildHiddenObjectLevel(m_parts, m_kind, level);
}

void HiddenObjectScene::buildInterface() {
    engine::Engine& e = m_parts.engine;
    m_frame->buildMenu(m_menuLayer);
    auto bar = m_frame->buildInterface(*m_interfaceLayer, m_bundle.var6.inventory, m_bundle.var6.hint);
    bar->x = e.contentWidth() / 2;
    // Half the scaled height above the bottom edge lets the bar rest on it: on a content height of
    // 640 a bar 100 high at scale 1 gets y = 590.
    bar->y = e.contentHeight() - bar->height * bar->yScale / 2;
}

void HiddenObjectScene::buildRoom() {
    engine::Engine& e = m_parts.engine;
    PinchState& pinch = toolkitState(m_parts).pinch;
    // The last argument is the area the room must fill, as left, right, top and bottom. With an
    // imageMultiplier of 1 and a content height of 640, the bottom is 640 - 90 = 550.
    initPinchModule(pinch, e.touch(),
                    {m_roomLayer,
                     m_hintLayer,
                     {0, e.contentWidth(), 0, e.contentHeight() - Layout(m_parts.state).size(kPanBarHeight)}});

    std::vector<std::string> waiting;
    for (size_t place = 0; place < m_bundle.var5.size(); ++place) {
        const std::shared_ptr<HiddenObject>& o = m_bundle.var5[place];
        if (!o->view) continue;
        // The tap callback gets a weak reference, so a registration does not itself keep an object
        // alive; onTap() locks it and gives up if the object has gone.
        const HiddenObjectRef ref = o;
        auto registerForTap = [&] {
            registerForTaps(pinch, *o->view, [this, ref](engine::Vec2 point) { onTap(ref, point); });
        };
        m_roomLayer->insert(o->view);
        if (place == 0) {
            // The picture itself: its edges, not an object's at its rim, bound the pan.
            setPanPicture(pinch, o->view);
            o->view->isVisible = true;
            registerForTap();
            continue;
        }
        o->view->isVisible = o->willBeVisible;
        // An object that is not active may still be seen, but it ends here: its name does not join
        // the waiting ones, it takes no taps of its own and the hint cannot choose it.
        if (!o->isActive) continue;
        if (o->isSpecialItem) m_isSpecialItemChosen = true;
        o->isClickable = true;
        waiting.push_back(o->name);
        registerForTap();
        m_chosen.push_back(ref);
    }
    // The special item counts on top of var4: with var4 = 10 the level ends after 10 finds, or
    // after 11 if a special item was chosen.
    m_remaining = m_bundle.var4 + (m_isSpecialItemChosen ? 1 : 0);
    engine::Random& random = e.random();
    // The names wait in the order of var5. The lambda outlives this function, which is sound
    // because `random` is a reference to the engine's own generator and not a local object.
    m_slots.emplace(std::move(waiting), m_isSpecialItemChosen,
                    [&random](int low, int high) { return random.between(low, high); });
}

void HiddenObjectScene::enter() {
    engine::Engine& e = m_parts.engine;
    // Seeded before makeSlots(), whose first fill may draw from this generator. The seed has a
    // resolution of one second.
    e.random().reseed(uint64_t(e.epochSeconds()));
    makeSlots();
    // Only the latest circle turns, since each hint replaces m_hintCircle. The reference is weak,
    // so once the circle has been removed and released the listener does nothing.
    m_turning = e.runtime().addFrameListener(owner(), [this] {
        if (auto circle = m_hintCircle.lock(); circle && circle->isEffectivelyVisible())
            circle->rotation += kHintCircleTurn;
    });
    // A suspended app can be ended by the system without the scene ever being left, so progress is
    // written at this point and not only in exit().
    m_notifications = e.runtime().addSystemListener(owner(), [this](engine::SystemEvent event) {
        if (event == engine::SystemEvent::suspend || event == engine::SystemEvent::exit) saveProgress();
    });
}

void HiddenObjectScene::makeSlots() {
    engine::Engine& e = m_parts.engine;
    const GameState& state = m_parts.state;
    const Layout at(state);
    const engine::DisplayObject* bar = m_bundle.var6.inventory.get();
    const float barY = bar ? bar->y : e.contentHeight();
    const engine::Sprite* hint = m_bundle.var6.hint.get();
    const float hintRight = hint ? hint->x + hint->width * hint->xScale / 2 : 0;
    const float menuSide = at.size(float(content::kMenuButtonOff.width));
    // The menu button's left edge is worked out from its authored size and inset instead of being
    // read from a view. The outer slots' centres stand a whole slot width from the buttons: with
    // hintRight = 100 and a slot width of 200 the left one is centred on 300 and spans 200 to 400,
    // leaving a gap of 100.
    const float menuLeft = e.contentWidth() + kMenuButtonInset - menuSide;
    const std::array<float, 3> xs = {hintRight + m_slotWidth, e.contentWidth() / 2, menuLeft - m_slotWidth};
    for (Slot slot : kSlots) {
        const size_t i = NameSlots::index(slot);
        m_slotTexts[i] = e.display().newText(m_interfaceLayer.get(), {.font = state.font_2,
                                                                      .fontSize = at.size(kSlotFontSize),
                                                                      .width = m_slotWidth,
                                                                      .height = kSlotHeight,
                                                                      .align = engine::TextAlign::center,
                                                                      .color = kSlotColour,
                                                                      .x = xs[i],
                                                                      .y = barY + kSlotBelowBarCentre,
                                                                      .fitWords = true});
        m_slotTexts[i]->name = kSlotNames[i];
    }
    // Filled only after the three texts exist, because showSlotTexts() passes over a slot that has
    // no text object.
    m_slots->initialFill();
    showSlotTexts();
}

void HiddenObjectScene::showSlotTexts() {
    for (Slot slot : kSlots) {
        auto& text = m_slotTexts[NameSlots::index(slot)];
        if (text && text->text() != m_slots->text(slot)) text->setText(m_slots->text(slot));
    }
}

// ---- Taps and finds -------------------------------------------------------------------

void HiddenObjectScene::onTap(const HiddenObjectRef& ref, engine::Vec2 point) {
    auto o = ref.lock();
    // Once the level is being left (the back key in the same frame among others), a tap is no
    // find: a last find would put its own road in place of the way out already taken.
    if (!o || m_remaining == 0 || m_frame->isLeft()) return;
    const bool isBackground = !m_bundle.var5.empty() && m_bundle.var5.front() == o;
    // An object counts only while its name stands in a slot. With "cup", "hat" and "pen" showing,
    // a tap on a waiting "key" is a miss, and so is a second tap on an object already found.
    if (isBackground || !o->isClickable || !m_slots->slotShowing(o->name)) {
        showMissMark(point);
        return;
    }
    find(o);
}

void HiddenObjectScene::find(const std::shared_ptr<HiddenObject>& o) {
    // Cleared before anything else, so that a further tap during the fade cannot count the same
    // object twice and the hint no longer picks it.
    o->isClickable = false;
    m_remaining = std::max(0, m_remaining - 1);
    if (m_remaining == 0) finishLevel();

    const HiddenObjectRef ref = o;
    // The slot follows the object: only when this fade is over does the name fade out, then
    // refill() puts in the next one. The view is shrunk at that point, while its alpha is 0 and
    // the jump in size cannot be seen.
    tween(o->view,
          {.time = kFindFadeMs, .xScale = kFoundScale, .yScale = kFoundScale, .alpha = 0.0f, .onComplete = [this, ref] {
               auto found = ref.lock();
               if (!found) return;
               found->view->xScale = found->view->yScale = kFoundRestScale;
               fadeOutSlotOf(found->name);
           }});
    if (auto circle = o->myHintCircle.lock())
        tween(circle, {.time = kHintCircleFoundFadeMs,
                       .xScale = kHintCircleFadedScale,
                       .yScale = kHintCircleFadedScale,
                       .alpha = 0.0f});
}

void HiddenObjectScene::fadeOutSlotOf(const std::string& name) {
    // The slot is looked up now, not at the tap, because the slots may have changed during the
    // object's fade. If the name no longer stands anywhere, there is nothing to empty.
    std::optional<Slot> slot = m_slots->slotShowing(name);
    if (!slot) return;
    fadeSlot(*slot, 0, [this, s = *slot] { refill(s); });
}

void HiddenObjectScene::refill(Slot slot) {
    const Refill result = m_slots->refill(slot, m_remaining);
    // The slot that has just faded out is at alpha 0, so its name changes unseen.
    showSlotTexts();
    // The special item's name now stands in the middle: whatever fade that slot was waiting
    // on (a find of the name it showed before) must not empty it again.
    if (result.fadeIn) fadeSlot(*result.fadeIn, 1);
}

void HiddenObjectScene::fadeSlot(Slot slot, float alpha, std::function<void()> then) {
    const size_t i = NameSlots::index(slot);
    // One slot has one fade at a time: without the cancel, an older fade would go on pulling the
    // alpha against the new one.
    m_parts.engine.runtime().cancel(m_slotTweens[i]);
    m_slotTweens[i] = tween(m_slotTexts[i], {.time = kSlotFadeMs, .alpha = alpha, .onComplete = std::move(then)});
}

// Gives the id of the object that a slot's text names, or nothing for an unknown slot name, an
// empty slot or a time before the room is built. The index found in kSlotNames is used in kSlots,
// so the two must keep the same order. If several objects share the name, one still to be found is
// preferred; otherwise the first match answers, which covers a name whose object is already
// fading.
std::optional<std::string> HiddenObjectScene::objectNamedBy(const std::string& slotName) const {
    auto named = std::find(kSlotNames.begin(), kSlotNames.end(), slotName);
    if (named == kSlotNames.end() || !m_slots) return std::nullopt;
    const std::string& shown = m_slots->text(kSlots[size_t(named - kSlotNames.begin())]);
    if (shown.empty()) return std::nullopt;
    std::shared_ptr<HiddenObject> first;
    for (const HiddenObjectRef& ref : m_chosen) {
        auto o = ref.lock();
        if (!o || o->name != shown) continue;
        if (o->isClickable) return o->id;
        if (!first) first = o;
    }
    return first ? std::optional(first->id) : std::nullopt;
}

// ---- The hint -------------------------------------------------------------------------

bool HiddenObjectScene::giveHint() {
    std::shared_ptr<HiddenObject> target = hintTarget();
    // Between finds no slot may name anything left to find: the recharge waits for a target.
    if (!target) return false;
    bringIntoView(*target->view);
    addHintCircle(target);
    return true;
}

// Goes through the slots in their fixed order and takes the first unfound object bearing a shown
// name. A found object whose name has not yet faded from its slot is passed over, since it is no
// longer clickable.
std::shared_ptr<HiddenObject> HiddenObjectScene::hintTarget() const {
    for (Slot slot : kSlots) {
        const std::string& shown = m_slots->text(slot);
        if (shown.empty()) continue;
        for (const HiddenObjectRef& ref : m_chosen)
            if (auto o = ref.lock(); o && o->isClickable && o->name == shown) return o;
    }
    return nullptr;
}

void HiddenObjectScene::bringIntoView(const engine::DisplayObject& target) {
    engine::Group& room = *m_roomLayer;
    const PinchBounds bounds = getBounds(toolkitState(m_parts).pinch);
    // From room coordinates to screen coordinates. With room.xScale = 2, room.x = -100 and
    // target.x = 30, x is -40; for a margin of 50 and a left bound of 0 the shift is 0 - (-90) =
    // 90, which puts the target at 50.
    const float x = target.x * room.xScale + room.x;
    const float y = target.y * room.yScale + room.y;
    const float m = kHintBringIntoViewMargin;
    auto shift = [](float low, float high, float boundLow, float boundHigh) {
        if (low < boundLow) return boundLow - low;
        if (high > boundHigh) return boundHigh - high;
        return 0.0f;
    };
    room.x += shift(x - m, x + m, bounds.left, bounds.right);
    room.y += shift(y - m, y + m, bounds.top, bounds.bottom);
    keepBoundsCovered(toolkitState(m_parts).pinch, room);
    // Copied last, after keepBoundsCovered() has had its say on the room. The circle is placed
    // with the target's room coordinates, so it sits on the target only while both layers share
    // position and scale.
    m_hintLayer->x = room.x;
    m_hintLayer->y = room.y;
    m_hintLayer->xScale = room.xScale;
    m_hintLayer->yScale = room.yScale;
}

void HiddenObjectScene::addHintCircle(const std::shared_ptr<HiddenObject>& target) {
    engine::SheetRef sheet = hintCircleSheet();
    auto circle = m_parts.engine.display().newSprite(
        m_hintLayer.get(), sheet,
        {{.name = "circle", .start = 1, .count = sheet->frameCount(), .time = kHintCircleMs, .loopCount = 1}});
    circle->name = "hintCircle";
    circle->setSequence("circle");
    circle->x = target->view->x;
    circle->y = target->view->y;
    // Two references to the same circle: through the target's one find() fades it early, through
    // the scene's one the frame listener turns it.
    target->myHintCircle = circle;
    m_hintCircle = circle;
    // The listener is stored with the sprite, so a strong reference in it would make the circle
    // keep itself alive.
    engine::Ref<engine::DisplayObject> ref = circle;
    circle->addSpriteListener([this, ref](const engine::SpriteEvent& event) {
        if (event.phase != engine::SpriteEvent::Phase::ended) return;
        // Left alone, a circle lasts 12.5 seconds: 10 for its frames, then 2.5 to grow and fade
        // before it is removed.
        tween(ref, {.time = kHintCircleFadeMs,
                    .xScale = kHintCircleFadedScale,
                    .yScale = kHintCircleFadedScale,
                    .alpha = 0.0f,
                    .onComplete = [ref] {
                        if (auto faded = ref.lock()) faded->removeSelf();
                    }});
    });
    circle->play();
}

// ---- Leaving --------------------------------------------------------------------------

void HiddenObjectScene::saveProgress() {
    // With nothing left to find there is no unfinished play to keep. After the clean-up m_chosen
    // is empty, and saving then would overwrite the real progress with an empty list.
    if (m_remaining <= 0 || m_frame->isCleanedUp()) return;
    const int level = currentNumberOf(m_parts.state, m_kind);
    std::vector<std::shared_ptr<HiddenObject>> chosen;
    for (const HiddenObjectRef& ref : m_chosen)
        if (auto o = ref.lock()) chosen.push_back(o);
    m_parts.textFiles.save(progressFileOf(m_kind), formatProgress(level, progressLinesOf(chosen)));
}

void HiddenObjectScene::exit() {
    // Must come before cleanUp(), which clears the chosen objects that the saved lines are made
    // from.
    saveProgress();
    cleanUp();
}

void HiddenObjectScene::cleanUp() {
    m_frame->cleanUp([this] {
        engine::Runtime& runtime = m_parts.engine.runtime();
        runtime.removeListener(m_turning);
        runtime.removeListener(m_notifications);
        // The completions of these tweens use the scene, its slots and its objects, so none may
        // fire once those are cleared below.
        for (engine::TweenHandle handle : m_tweens) runtime.cancel(handle);
        m_tweens.clear();
        // A circle that ended now would start its fade-out after the scene has let go of its work.
        for (const auto& child : m_hintLayer->children())
            if (child->kind() == engine::ObjectKind::sprite) static_cast<engine::Sprite&>(*child).pause();
        if (m_slots) m_slots->clear();
        m_chosen.clear();
        m_bundle.var5.clear();
        leaveLevel();
    });
}

void HiddenObjectScene::destroy() {
    // buildRoom() only ever sets this flag, so without the reset another create() on this scene
    // could expect one find too many.
    m_isSpecialItemChosen = false;
    m_frame->reset();
}

}  // namespace game
