// The adventure level frame: taking the bundle over, the layers and the interface, the hint,
// the per-frame work with its menu latch and stop, the exit with the toolkit's clean-up.
// The menus and the countdown clock are in levelMenus.cpp.
#include "game/levels/adventureLevel.hpp"

#include <algorithm>
#include <utility>

#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/loaders/buildAdventureLevel.hpp"
#include "game/state/gameContext.hpp"

namespace game {

namespace {

constexpr const char* kRoomPicture = "scene1";
constexpr float kHintMargin = 70;
constexpr int kHintReadyFrame = 1;     // the sequence's first frame: sheet frame 16
constexpr int kHintCooldownFrame = 2;  // the first picture of the cool-down
constexpr float kShadeAlpha = 0.5f;

bool isInRoom(const LevelObject& object, const engine::Group& room) {
    if (!object.view) return false;
    for (const engine::Group* p = object.view->parent(); p; p = p->parent())
        if (p == &room) return true;
    return false;
}

// What the hint may point at besides a popup area: something the player can see and touch in
// the room. An object combined away, used or taken out is no longer there, whatever its flags say.
bool isHintable(const LevelObject& object, const engine::Group& room) {
    return isInRoom(object, room) && object.view->isEffectivelyVisible() && !object.isInventoryObject
           && !object.isPopupObject;
}

// A popup area counts while it is in the room, seen or not: a hidden one lies where what
// the player touches will open it.
bool isHintablePick(const LevelObject& object, const engine::Group& room) {
    return object.isPopup ? isInRoom(object, room) : isHintable(object, room);
}

}  // namespace

AdventureLevel::AdventureLevel(GameContext& context, LevelFrameDef def, const LevelTable& table)
    : m_context(context), m_def(std::move(def)), m_table(table) {
    // The pinch zoom needs two fingers; once a scene has asked for them they stay on.
    if (m_def.switchesMultitouchOn) m_context.engine.touch().setMultitouch(true);
}

float AdventureLevel::imageMultiplier() const { return m_context.state.imageMultiplier; }

std::shared_ptr<LevelObject> AdventureLevel::object(const std::string& id) {
    auto& objects = m_bundle.var3.objects;
    if (auto found = objects.find(id); found != objects.end() && found->second && found->second->view)
        return found->second;
    m_context.engine.log().fault("level " + std::to_string(m_def.level) + ": no object \"" + id
                                 + "\" was handed over; a hidden stand-in takes its place");
    auto standIn = std::make_shared<LevelObject>();
    standIn->id = id;
    standIn->view = m_context.engine.display().newRect(nullptr, {.name = id});
    standIn->view->isVisible = false;
    objects[id] = standIn;
    return standIn;
}

std::shared_ptr<engine::DisplayObject> AdventureLevel::popupPicture(const std::string& id) {
    auto& pictures = m_bundle.var2;
    if (auto found = pictures.find(id); found != pictures.end() && found->second) return found->second;
    m_context.engine.log().fault("level " + std::to_string(m_def.level) + ": no popup picture \"" + id
                                 + "\" was handed over; a hidden stand-in takes its place");
    auto standIn = m_context.engine.display().newRect(nullptr, {.name = id});
    standIn->isVisible = false;
    pictures[id] = standIn;
    return standIn;
}

void AdventureLevel::put(const std::shared_ptr<LevelObject>& o, engine::Group& layer, bool visible) {
    layer.insert(o->view);
    o->view->isVisible = visible;
}

void AdventureLevel::placeOnPopup(LevelObject& o, const engine::DisplayObject& popup) {
    o.view->x += popup.x - popup.width * popup.xScale / 2;
    o.view->y += popup.y - popup.height * popup.yScale / 2;
}

void AdventureLevel::markPopupArea(LevelObject& area, const std::vector<std::shared_ptr<LevelObject>>& elements) {
    area.isPopup = true;
    area.elements.assign(elements.begin(), elements.end());
}

void AdventureLevel::addHintTarget(const std::shared_ptr<LevelObject>& o) { m_hintTargets.push_back(o); }

engine::Group& AdventureLevel::layer(Layer which) const {
    switch (which) {
        case Layer::room: return *m_layers.roomLayer;
        case Layer::popup: return *m_layers.popupLayer;
        case Layer::interface: return *m_layers.interfaceLayer;
    }
    return *m_layers.roomLayer;
}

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
    engine::Engine& e = m_context.engine;
    if (const auto* bundle = std::any_cast<LevelBundle>(&params)) {
        m_bundle = *bundle;
    } else {
        e.log().line("level " + std::to_string(m_def.level) + " was entered without its loader; building it here");
        m_bundle = buildAdventureLevel(m_context, m_def.level);
    }
    m_context.state.isCleanedUp = false;
    m_actions.emplace(m_context, owner(), m_def.level, levelRules(m_def.level));
    m_layers = m_actions->createLayers(view());
    m_hintTargets.clear();

    buildMenu();
    buildInterface();

    const float w = e.contentWidth();
    const float h = e.contentHeight();
    engine::Ref<engine::DisplayObject> roomPicture;
    if (auto found = m_bundle.var1.find(kRoomPicture); found != m_bundle.var1.end() && found->second) {
        m_layers.roomLayer->insert(found->second);
        found->second->isVisible = true;
        roomPicture = found->second;
    }
    m_popupShade = e.display().newRect(
        m_layers.popupLayer.get(),
        {.x = w / 2, .y = h / 2, .width = w, .height = h, .fillColor = {0, 0, 0, 1}, .name = "popupShade"});
    m_popupShade->alpha = kShadeAlpha;

    layOutTable();
    buildLevel();
    raiseObjectsAboveAreas(*m_layers.roomLayer);

    if (m_hintButton) {
        m_hintButton->addTouchListener([this](const engine::TouchEvent& event) {
            if (engine::ends(event)) askForHint();
            return true;
        });
        m_hintButton->addSpriteListener([this](const engine::SpriteEvent& event) {
            if (event.phase != engine::SpriteEvent::Phase::ended) return;
            m_hintButton->setFrame(kHintReadyFrame);
            m_isHintBusy = false;
            m_isHintCoolingDown = false;
        });
    }
    m_actions->initPinchModule(roomPicture);
    m_actions->createBorders(*m_layers.borderLayer);
    buildExtras();
    if (m_def.countdown && m_def.countdown->buildOnCreate) buildCountdown();
    // The music comes last: in a window its minute of sound decodes on a worker, and every
    // sound loaded while it does would wait for the mixer.
    if (!m_bundle.var3.levelMusic.empty()) m_actions->playMusic(m_bundle.var3.levelMusic, m_bundle.var4);
}

void AdventureLevel::buildInterface() {
    engine::Engine& e = m_context.engine;
    engine::Group& ui = *m_layers.interfaceLayer;
    const float im = imageMultiplier();

    m_inventoryBar = m_bundle.var3.userInterface.inventory;
    if (!m_inventoryBar) m_inventoryBar = e.display().newRect(nullptr, {.name = "inventory"});
    ui.insert(m_inventoryBar);
    m_inventoryBar->isVisible = true;
    m_inventoryBar->addTouchListener([](const engine::TouchEvent&) { return true; });

    constexpr float kMenuButtonInset = 4;
    const float side = float(content::kMenuButtonOff.width) * im;
    engine::newButton(e.display(), e.touch(), &ui,
                      {.id = "buttonMenu",
                       .defaultFile = content::kMenuButtonOff.path,
                       .overFile = content::kMenuButtonOn.path,
                       .width = side,
                       .height = side,
                       .x = e.contentWidth() - (side / 2 - kMenuButtonInset),
                       .y = e.contentHeight() - (side / 2 + kMenuButtonInset),
                       .onRelease = [this](const engine::ButtonEvent& event) { onMenuButton(event); }})
        ->name
        = "menuButton";

    m_hintButton = m_bundle.var3.userInterface.buttonHint;
    if (m_hintButton) {
        ui.insert(m_hintButton);
        m_hintButton->isVisible = true;
    }
    m_actions->createTextDisplaysAndSound(ui, *m_inventoryBar);
    if (m_hintButton)
        m_actions->setButtonHintXY(m_hintButton->x, m_hintButton->y, m_hintButton->width, m_hintButton->height);
}

void AdventureLevel::enter() {
    wireTable();
    wireLevel();
    if (m_def.popupPicturesHoldTouches)
        for (const auto& [id, picture] : m_bundle.var2)
            if (picture) picture->addTouchListener([](const engine::TouchEvent&) { return true; });
    m_frameWork = m_context.engine.runtime().addFrameListener(owner(), [this] { everyFrame(); });
    if (m_def.countdown && !m_def.countdown->buildOnCreate) buildCountdown();
}

void AdventureLevel::askForHint() {
    if (m_isHintBusy || m_hintTargets.empty()) return;
    engine::Engine& e = m_context.engine;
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
    if (!chosen) return;
    m_isHintBusy = true;
    m_hintButton->setFrame(kHintCooldownFrame);
    m_actions->shiftRoom(*chosen, kHintMargin);
    m_actions->addHintCircle(chosen, kHintMargin);
    m_hintButton->play();
    m_isHintCoolingDown = true;
}

void AdventureLevel::everyFrame() {
    const float menuAlpha = m_layers.menuLayer->alpha;
    if (menuAlpha == 1 && !m_menuPauseLatch) {
        m_menuPauseLatch = true;
        if (m_isHintCoolingDown) m_hintButton->pause();
        if (m_clockHand) m_clockHand->pause();
    } else if (menuAlpha == 0 && m_menuPauseLatch) {
        m_menuPauseLatch = false;
        if (m_isHintCoolingDown) m_hintButton->play();
        if (m_clockHand && m_isClockRunning && !m_isTimeUp && !m_isClockStopped) m_clockHand->play();
    }

    levelFrame();

    if (m_clockHand && m_clockHand->frame() == kClockSteps && !m_isTimeUp) {
        m_clockHand->pause();
        m_isTimeUp = true;
        showTimeOut();
    }

    if (isLevelLeft()) stopFrameWork();
}

bool AdventureLevel::isLevelLeft() const {
    const GameState& state = m_context.state;
    return m_isLeaving || state.currentLevel != m_def.level || state.currentScene == kBackToMenuSignal;
}

void AdventureLevel::stopFrameWork() {
    if (m_isStopped) return;
    m_isStopped = true;
    engine::Runtime& runtime = m_context.engine.runtime();
    runtime.removeListener(m_frameWork);
    runtime.cancel(m_menuTween);
    for (engine::TweenHandle tween : m_clockTweens) runtime.cancel(tween);
    m_clockTweens.clear();
    // Their steps would still reach the level while its view fades out.
    if (m_clockHand) m_clockHand->pause();
    if (m_hintButton) m_hintButton->pause();
    stopLevel();
}

void AdventureLevel::exit() {
    // Also when the change came from elsewhere than the level, before the per-frame work saw it.
    stopFrameWork();
    // Once per level left, whichever road it left by.
    GameState& state = m_context.state;
    if (!state.isCleanedUp) {
        m_actions->cleanUp();
        state.isCleanedUp = true;
    }
    leaveLevel();
}

void AdventureLevel::destroy() {
    m_menuPauseLatch = false;
    m_isHintBusy = false;
    m_isHintCoolingDown = false;
    m_isLeaving = false;
    m_isClockRunning = false;
    m_isTimeUp = false;
    m_isClockStopped = false;
    resetLevel();
}

}  // namespace game
