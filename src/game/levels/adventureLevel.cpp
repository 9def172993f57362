// The adventure level frame: taking the bundle over, the layers and the interface, the
// table's layout and wiring, the hint's choice of target, and the in-level frame made to the
// adventure's measure, whose exit runs the toolkit's clean-up. The countdown clock and the
// time-out overlay are in levelCountdown.cpp.
#include "game/levels/adventureLevel.hpp"

#include <algorithm>
#include <utility>

#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/loaders/buildAdventureLevel.hpp"
#include "game/toolkit/pinchm.hpp"

namespace game {

namespace {

// The whole room can be pushed up out of what the bar's solid part covers.
static_assert(content::kInventoryBarSolidHeight <= kRoomLiftAboveInventory);

constexpr const char* kRoomPicture = "scene1";
constexpr float kHintMargin = 70;

// Climbs the parent chain, so an object nested in a group inside the room counts as well. An
// object without a view, or one whose view has been moved to another layer, does not.
bool isInRoom(const LevelObject& object, const engine::Group& room) {
    if (!object.view) return false;
    for (const engine::Group* p = object.view->parent(); p; p = p->parent())
        if (p == &room) return true;
    return false;
}

// What the hint may point at besides a popup area: something the player can see and touch in
// the room. An object combined away, used or taken out is no longer there, whatever its flags say.
bool isHintable(const LevelObject& object, const engine::Group& room) {
    // The room test has to come first: it also rules out a missing view, which the next condition
    // dereferences.
    return isInRoom(object, room) && object.view->isEffectivelyVisible() && !object.isInventoryObject
           && !object.isPopupObject;
}

// A popup area counts while it is in the room, seen or not: a hidden one lies where what
// the player touches will open it.
bool isHintablePick(const LevelObject& object, const engine::Group& room) {
    return object.isPopup ? isInRoom(object, room) : isHintable(object, room);
}

}  // namespace

AdventureLevel::AdventureLevel(const LevelParts& parts, LevelFrameDef def, const LevelTable& table)
    : m_parts(parts), m_def(std::move(def)), m_table(table) {
    // The pinch zoom needs two fingers; once a scene has asked for them they stay on.
    if (m_def.switchesMultitouchOn) m_parts.engine.touch().setMultitouch(true);
}

Layout AdventureLevel::layout() const { return Layout(m_parts.state); }

std::shared_ptr<LevelObject> AdventureLevel::object(const std::string& id) {
    auto& objects = m_bundle.var3.objects;
    if (auto found = objects.find(id); found != objects.end() && found->second && found->second->view)
        return found->second;
    m_parts.engine.log().fault("level " + std::to_string(m_def.level) + ": no object \"" + id
                               + "\" was handed over; a hidden stand-in takes its place");
    auto standIn = std::make_shared<LevelObject>();
    standIn->id = id;
    standIn->view = m_parts.engine.display().newRect(nullptr, {.name = id});
    standIn->view->isVisible = false;
    objects[id] = standIn;
    return standIn;
}

std::shared_ptr<engine::DisplayObject> AdventureLevel::popupPicture(const std::string& id) {
    auto& pictures = m_bundle.var2;
    if (auto found = pictures.find(id); found != pictures.end() && found->second) return found->second;
    m_parts.engine.log().fault("level " + std::to_string(m_def.level) + ": no popup picture \"" + id
                               + "\" was handed over; a hidden stand-in takes its place");
    auto standIn = m_parts.engine.display().newRect(nullptr, {.name = id});
    standIn->isVisible = false;
    pictures[id] = standIn;
    return standIn;
}

void AdventureLevel::put(const std::shared_ptr<LevelObject>& o, engine::Group& layer, bool visible) {
    layer.insert(o->view);
    o->view->isVisible = visible;
}

// Turns an offset from the picture's top left corner into a layer position, taking the picture's x
// and y as its centre. With a picture at x 640, 800 wide and at scale 1, the corner is at 240, so
// an object at 100 moves to 340. The shift is added to the current position, so a second call
// would move the object again.
void AdventureLevel::placeOnPopup(LevelObject& o, const engine::DisplayObject& popup) {
    o.view->x += popup.x - popup.width * popup.xScale / 2;
    o.view->y += popup.y - popup.height * popup.yScale / 2;
}

void AdventureLevel::markPopupArea(LevelObject& area, const std::vector<std::shared_ptr<LevelObject>>& elements) {
    area.isPopup = true;
    area.elements.assign(elements.begin(), elements.end());
}

// The list holds references that must be locked before use; a target that no longer exists then
// gives null, which askForHint() passes over.
void AdventureLevel::addHintTarget(const std::shared_ptr<LevelObject>& o) { m_hintTargets.push_back(o); }

engine::Group& AdventureLevel::layer(Layer which) const {
    switch (which) {
        case Layer::room: return *m_layers.roomLayer;
        case Layer::popup: return *m_layers.popupLayer;
        case Layer::interface: return *m_layers.interfaceLayer;
    }
    return *m_layers.roomLayer;
}

// Rows are worked in table order, so within one layer a later row lies above an earlier one. A row
// without an object lays the close-up picture itself, hidden; a row with both shifts the object
// onto that picture.
void AdventureLevel::layOutTable() {
    for (const Placement& step : m_table.layout) {
        if (step.object.empty()) {
            auto picture = popupPicture(step.closeUp);
            layer(step.layer).insert(picture);
            picture->isVisible = false;
            continue;
        }
        auto o = object(step.object);
        if (!step.closeUp.empty()) placeOnPopup(*o, *popupPicture(step.closeUp));
        put(o, layer(step.layer), step.start != Start::hidden);
        // An unseen object keeps isVisible true and has only its alpha at 0, so code that tests
        // isVisible tells it apart from a hidden one.
        if (step.start == Start::unseen) o->view->alpha = 0;
    }
    for (const PopupArea& popup : m_table.popups) {
        std::vector<std::shared_ptr<LevelObject>> elements;
        for (const std::string& id : popup.elements) elements.push_back(object(id));
        markPopupArea(*object(popup.area), elements);
    }
    for (const std::string& id : m_table.hintTargets) addHintTarget(object(id));
}

void AdventureLevel::wireTable() {
    for (const Wiring& wiring : m_table.wiring) {
        auto o = object(wiring.object);
        o->view->addTouchListener(listenerFor(wiring, o));
    }
}

engine::TouchListener AdventureLevel::listenerFor(const Wiring& wiring, const std::shared_ptr<LevelObject>& o) {
    const Actions& a = *m_actions;
    switch (wiring.handler) {
        case Handler::giveInformation: return a.giveInformationListener(o);
        case Handler::sendItemToInventory: return a.sendItemToInventoryListener(o, dropRule(wiring.rule));
        // The wiring names just the area, so its picture is looked up in the table's popup rows.
        // The shade is passed along as well, which is why listeners can be made only after
        // create() has built it.
        case Handler::openPopup: {
            auto popup = std::find_if(m_table.popups.begin(), m_table.popups.end(),
                                      [&](const PopupArea& p) { return p.area == wiring.object; });
            return a.openPopupListener(m_popupShade, popupPicture(popup == m_table.popups.end() ? "" : popup->closeUp),
                                       o);
        }
        case Handler::openDoor: return a.openDoorListener(o);
        case Handler::dragDrop: return a.dragDropListener(o, dropRule(wiring.rule));
    }
    return a.giveInformationListener(o);
}

DropRule AdventureLevel::dropRule(const RuleNames& names) {
    auto ref = [this](const std::string& id) { return id.empty() ? LevelObjectRef{} : LevelObjectRef(object(id)); };
    DropRule rule{.target = ref(names.target),
                  .product = ref(names.product),
                  .nextTarget = ref(names.nextTarget),
                  .popupArea = ref(names.popupArea),
                  .placedObject = ref(names.placedObject)};
    if (names.shade) rule.shade = m_popupShade;
    if (!names.popupBackground.empty()) rule.popupBackground = popupPicture(names.popupBackground);
    return rule;
}

void AdventureLevel::create(const std::any& params) {
    engine::Engine& e = m_parts.engine;
    if (const auto* bundle = std::any_cast<LevelBundle>(&params)) {
        m_bundle = *bundle;
    } else {
        e.log().line("level " + std::to_string(m_def.level) + " was entered without its loader; building it here");
        m_bundle = buildAdventureLevel(m_parts, m_def.level);
    }
    m_frame.emplace(m_parts, owner(), inLevelFrameDef());
    m_actions.emplace(m_parts, owner(), m_def.level, levelRules(m_def.level));
    m_layers = m_actions->createLayers(view());
    m_hintTargets.clear();

    m_frame->buildMenu(m_layers.menuLayer);
    buildInterface();

    engine::Ref<engine::DisplayObject> roomPicture;
    if (auto found = m_bundle.var1.find(kRoomPicture); found != m_bundle.var1.end() && found->second) {
        m_layers.roomLayer->insert(found->second);
        found->second->isVisible = true;
        roomPicture = found->second;
    }
    m_popupShade = m_frame->addShade(*m_layers.popupLayer, "popupShade");

    layOutTable();
    buildLevel();
    raiseObjectsAboveAreas(*m_layers.roomLayer);

    m_actions->initPinchModule(roomPicture);
    m_frame->buildBorders(*m_layers.borderLayer, view());
    buildExtras();
    if (m_def.countdown && m_def.countdown->buildOnCreate) buildCountdown();
    if (m_def.countdown && !m_def.countdown->buildOnCreate) prefetchCountdown();
    // The music comes last: in a window its minute of sound decodes on a worker, and every
    // sound loaded while it does would wait for the mixer.
    m_frame->playMusic(m_bundle.var3.levelMusic, m_bundle.var4);
}

InLevelFrameDef AdventureLevel::inLevelFrameDef() {
    return {.scaledMenuFont = m_def.scaledMenuFont,
            .mainMenuFadeMs = m_def.mainMenuFadeMs,
            .retryScene = kLoadAdventureLevelScene,
            .retryFadeMs = m_def.countdown ? m_def.countdown->retryFadeMs : 0,
            .chapterLevel = m_def.level,
            .menuHold = MenuHold::whileShown,
            .sound = LevelSound::toolkitChannels,
            .stripsAboveMenu = false,
            .giveHint = [this] { return giveHint(); },
            .holdLevel = [this](bool held) { holdClock(held); },
            .levelFrame = [this] { clockFrame(); },
            .stopLevel = [this] { stopClockAndLevel(); }};
}

void AdventureLevel::buildInterface() {
    engine::Group& ui = *m_layers.interfaceLayer;
    const UserInterface& given = m_bundle.var3.userInterface;
    m_inventoryBar = m_frame->buildInterface(ui, given.inventory, given.buttonHint,
                                             float(content::kInventoryBarSolidHeight)
                                                 / float(content::kInventoryBarHeight));
    m_actions->createTextDisplaysAndSound(ui, *m_inventoryBar);
    if (const auto& hint = given.buttonHint) m_actions->setButtonHintXY(hint->x, hint->y, hint->width, hint->height);
}

void AdventureLevel::enter() {
    wireTable();
    wireLevel();
    if (m_def.popupPicturesHoldTouches)
        for (const auto& [id, picture] : m_bundle.var2)
            if (picture) picture->addTouchListener([](const engine::TouchEvent&) { return true; });
    m_frame->startFrameWork();
    if (m_def.countdown && !m_def.countdown->buildOnCreate) buildCountdown();
}

bool AdventureLevel::giveHint() {
    if (m_hintTargets.empty()) return false;
    engine::Engine& e = m_parts.engine;
    e.random().reseed(uint64_t(e.epochSeconds()));
    const int index = e.random().between(1, int(m_hintTargets.size()));
    const engine::Group& room = *m_layers.roomLayer;
    // A target that made way for a placed object hands the hint on to it.
    auto heir = [&room](std::shared_ptr<LevelObject> o) {
        if (o && !isInRoom(*o, room))
            if (auto placed = o->placedHere.lock()) return placed;
        return o;
    };
    std::shared_ptr<LevelObject> chosen = heir(m_hintTargets[size_t(index - 1)].lock());
    if (!chosen || !isHintablePick(*chosen, room)) {
        chosen.reset();
        for (const LevelObjectRef& candidate : m_hintTargets) {
            auto o = heir(candidate.lock());
            if (o && isHintable(*o, room)) {
                chosen = o;
                break;
            }
        }
    }
    // Nothing left to point at: a circle on an empty spot would only spend the cool-down.
    if (!chosen) return false;
    m_actions->shiftRoom(*chosen, kHintMargin);
    m_actions->addHintCircle(chosen, kHintMargin);
    return true;
}

void AdventureLevel::holdClock(bool held) {
    if (!m_clockHand) return;
    if (held)
        m_clockHand->pause();
    else if (m_isClockRunning && !m_isTimeUp && !m_isClockStopped)
        m_clockHand->play();
}

void AdventureLevel::clockFrame() {
    levelFrame();
    if (!m_clockHand || m_isTimeUp || m_isClockStopped) return;
    // The win comes first: a level solved, or left by its door, on the frame its time runs
    // out has not timed out. The frame's input came before this check, the hand moves after it.
    if (isSolved() || m_frame->isLeft()) {
        stopCountdown();
        return;
    }
    if (m_clockHand->frame() == kClockSteps) {
        m_clockHand->pause();
        m_isTimeUp = true;
        showTimeOut();
    }
}

void AdventureLevel::stopClockAndLevel() {
    engine::Runtime& runtime = m_parts.engine.runtime();
    for (engine::TweenHandle tween : m_clockTweens) runtime.cancel(tween);
    m_clockTweens.clear();
    // Its steps would still reach the level while its view fades out.
    if (m_clockHand) m_clockHand->pause();
    stopLevel();
}

void AdventureLevel::exit() {
    // Once per level left, whichever road it left by.
    m_frame->cleanUp([this] { m_actions->cleanUp(); });
    leaveLevel();
}

void AdventureLevel::destroy() {
    m_frame->reset();
    m_isClockRunning = false;
    m_isTimeUp = false;
    m_isClockStopped = false;
    resetLevel();
}

}  // namespace game
