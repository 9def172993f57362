// The in-level frame: the menu and its buttons, the interface's menu and hint buttons, the
// music and the sound switch, the borders, the per-frame work with the menu's hold and the
// leave guard, and the clean-up once per level left.
#include "game/levels/inLevelFrame.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/services/sharing.hpp"
#include "game/state/layout.hpp"
#include "game/state/savedState.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

// Builds the menu, interface, music and borders a level shares, then watches the level every frame
// until it is left. The builders keep weak references to the menu and the hint button, which the
// touch handlers and the frame listener lock before use. The hint flags link a press, the
// cool-down animation and the menu's pause. Any way out makes isLeft true, which ends the frame
// work, and cleanUp then releases the level once, guarded by a flag in the shared game state. The
// menu has to be built before frame work can hold the level.
constexpr float kShadeAlpha = 0.5f;
constexpr float kMenuFontSize = 30;  // times imageMultiplier where the menu's font scales
constexpr float kMenuButtonGap = 5;
constexpr double kMenuFadeMs = 50;
constexpr int kMusicFadeInMs = 100;
constexpr int kHintReadyFrame = 1;     // the sequence's first frame, the ready picture
constexpr int kHintCooldownFrame = 2;  // the first picture of the cool-down

// The menu's text buttons; the sound switch is labelled by the switch's state.
struct MenuButtonRow {
    const char* id;
    const char* labelKey;
    MenuAction action;
};
// Rows are found by id, so their order here has no effect; the order on screen comes from the id
// list given to addMenuButtons.
constexpr MenuButtonRow kMenuButtonRows[] = {
    {"buttonMainMenu", "mainMenu", MenuAction::mainMenu},
    {"buttonSound", nullptr, MenuAction::sound},
    {"buttonExit", "exit", MenuAction::exit},
    {"buttonEndRestart", "retryLevel", MenuAction::retry},
};

const char* soundLabelKey(bool isSoundOn) { return isSoundOn ? "soundOn" : "soundOff"; }

}  // namespace

// The action object reads m_def rather than def, which has already been moved from, so m_def must
// stay declared before m_actions in the class. Clearing the shared flag lets this level's cleanUp
// run; left true by the previous level, it would make cleanUp return before releasing anything.
InLevelFrame::InLevelFrame(const LevelParts& parts, engine::OwnerId owner, InLevelFrameDef def)
    : m_parts(parts), m_owner(owner), m_def(std::move(def)), m_actions(parts, owner, m_def.chapterLevel) {
    m_parts.state.isCleanedUp = false;
}

// ---- Building -------------------------------------------------------------------------

std::shared_ptr<engine::Rectangle> InLevelFrame::addShade(engine::Group& parent, const std::string& name) const {
    engine::Engine& e = m_parts.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    auto shade = e.display().newRect(
        &parent, {.x = w / 2, .y = h / 2, .width = w, .height = h, .fillColor = {0, 0, 0, 1}, .name = name});
    shade->alpha = kShadeAlpha;
    return shade;
}

std::shared_ptr<engine::Image> InLevelFrame::addMenuBackground(engine::Group& parent, const std::string& name) const {
    engine::Engine& e = m_parts.engine;
    auto background = content::newPicture(e.display(), &parent, content::kMenuBackground,
                                          Layout(m_parts.state).scale());
    background->name = name;
    background->x = e.contentWidth() / 2;
    background->y = e.contentHeight() / 2;
    return background;
}

void InLevelFrame::addMenuButtons(engine::Group& parent, const std::vector<std::string>& ids, bool scaledFont) {
    engine::Engine& e = m_parts.engine;
    const GameState& state = m_parts.state;
    const Layout at(state);
    const float height = at.size(float(content::kInactiveButton.height));
    // The first button sits one button height above the middle and each next one a height plus the
    // gap lower. With a content height of 640 and buttons 60 high, three rows land at 260, 325 and
    // 390. Skipped ids don't advance y, so they leave no hole.
    float y = e.contentHeight() / 2 - height;
    for (const std::string& id : ids) {
        // The small devices and the browser offer no way to end the game from inside it.
        if (id == "buttonExit" && !showsExitButton(state, e.device().canEnd)) continue;
        const auto row = std::find_if(std::begin(kMenuButtonRows), std::end(kMenuButtonRows),
                                      [&](const MenuButtonRow& r) { return id == r.id; });
        // An id without a row in the table is passed over silently.
        if (row == std::end(kMenuButtonRows)) continue;
        const MenuAction action = row->action;
        // The sound switch has a null key, so its label is chosen from the state at the moment of
        // building; later changes go through setLabel.
        const char* labelKey = row->labelKey ? row->labelKey : soundLabelKey(state.isSoundOn);
        engine::newButton(e.display(), e.touch(), &parent,
                          {.id = id,
                           .defaultFile = content::kInactiveButton.path,
                           .label = m_parts.strings.lookUp(labelKey),
                           .font = state.font_1,
                           .fontSize = scaledFont ? at.size(kMenuFontSize) : kMenuFontSize,
                           .width = at.size(float(content::kInactiveButton.width)),
                           .height = height,
                           .x = e.contentWidth() / 2,
                           .y = y,
                           .onRelease = [this, action](const engine::ButtonEvent& event) {
                               // The action is captured by value because row is local to the loop,
                               // while this is a plain pointer: the frame must outlive the buttons
                               // and not be moved.
                               act(action, *event.target);
                           }});
        y += height + kMenuButtonGap;
    }
}

void InLevelFrame::buildMenu(const std::shared_ptr<engine::Group>& menuLayer) {
    m_menuLayer = menuLayer;
    engine::Group& menu = *menuLayer;
    addShade(menu, "menuShade")->addTouchListener([this](const engine::TouchEvent& event) {
        // Only the end of a touch closes the menu, but every phase is reported as handled.
        if (engine::ends(event)) closeMenu();
        return true;
    });
    addMenuBackground(menu, "menuBackground");
    auto buttons = m_parts.engine.display().newGroup(&menu);
    buttons->name = "menuButtons";
    m_menuButtons = buttons;
    addMenuButtons(*buttons, {"buttonMainMenu", "buttonSound", "buttonExit"}, m_def.scaledMenuFont);
    addShareButtons(sharingParts(m_parts), *buttons);
}

std::shared_ptr<engine::DisplayObject> InLevelFrame::buildInterface(engine::Group& ui,
                                                                    std::shared_ptr<engine::DisplayObject> bar,
                                                                    const std::shared_ptr<engine::Sprite>& hintButton,
                                                                    float solidShare) {
    engine::Engine& e = m_parts.engine;
    // A level without a bar gets an empty rectangle, so the code below and the caller always have
    // an object to work with.
    if (!bar) bar = e.display().newRect(nullptr, {.name = "inventory"});
    ui.insert(bar);
    bar->isVisible = true;
    // The solid bar is no part of the room: nothing below it reacts to a touch on it.
    const float solidTop = bar->y + bar->height * bar->yScale * (0.5f - solidShare);
    bar->addTouchListener([solidTop](const engine::TouchEvent& event) { return event.position.y >= solidTop; });

    const float side = Layout(m_parts.state).size(float(content::kMenuButtonOff.width));
    engine::newButton(e.display(), e.touch(), &ui,
                      {.id = "buttonMenu",
                       .defaultFile = content::kMenuButtonOff.path,
                       .overFile = content::kMenuButtonOn.path,
                       .width = side,
                       .height = side,
                       .x = e.contentWidth() - side / 2 + kMenuButtonInset,
                       .y = e.contentHeight() - side / 2 - kMenuButtonInset,
                       .onRelease = [this](const engine::ButtonEvent&) { openMenu(); }})
        ->name
        = "menuButton";

    m_hintButton = hintButton;
    if (hintButton) {
        ui.insert(hintButton);
        hintButton->isVisible = true;
        hintButton->addTouchListener([this](const engine::TouchEvent& event) {
            if (engine::ends(event)) pressHint();
            return true;
        });
        hintButton->addSpriteListener([this](const engine::SpriteEvent& event) {
            // Only the end of the cool-down sequence makes the hint available again; other phases
            // must not clear the flags, or a second hint could be asked for mid-animation.
            if (event.phase != engine::SpriteEvent::Phase::ended) return;
            if (auto button = m_hintButton.lock()) button->setFrame(kHintReadyFrame);
            m_isHintBusy = false;
            m_isHintCoolingDown = false;
        });
    }
    return bar;
}

void InLevelFrame::playMusic(const std::string& file, const std::map<std::string, engine::SoundHandle>& sounds) {
    if (file.empty()) return;
    // The preloaded sounds serve only the toolkit's channels; a level with its own music streams
    // the file itself.
    if (m_def.sound == LevelSound::toolkitChannels)
        m_actions.playMusic(file, sounds);
    else
        playOwnMusic(file);
}

void InLevelFrame::playOwnMusic(const std::string& file) {
    engine::Audio& audio = m_parts.engine.audio();
    const float volume = m_parts.state.isSoundOn ? engine::kFullVolume : engine::kSilence;
    // A reference into the shared toolkit state, so the assignment below changes the channel held
    // for later levels too.
    int& held = toolkitState(m_parts).musicChannel;
    audio.setVolume(volume, held);
    m_musicStream = audio.loadStream(file);
    m_musicChannel = audio.play(m_musicStream,
                                {.loops = engine::kLoopForever, .fadeInMs = kMusicFadeInMs, .owner = m_owner});
    // Zero means nothing started; the previously held channel number is then kept.
    if (m_musicChannel == 0) return;
    held = m_musicChannel;
    // The first free channel need not be the one held before: it takes the switch's volume too.
    audio.setVolume(volume, m_musicChannel);
}

void InLevelFrame::buildBorders(engine::Group& layer, engine::Group& view) const {
    addBorders(m_parts, layer);
    if (!m_def.stripsAboveMenu) return;
    // These two strips are taken out of the border layer and put into the view; the other borders
    // stay where addBorders placed them.
    for (const char* name : {"topBorder", "downBorder"})
        if (auto strip = layer.findByName(name)) view.insert(strip);
}

// ---- Playing --------------------------------------------------------------------------

void InLevelFrame::openMenu() {
    fadeMenu(1);
    // In the other hold mode, the per-frame work pauses the hint once the menu is fully shown.
    if (m_def.menuHold != MenuHold::fromOpening) return;
    if (auto button = m_hintButton.lock(); button && button->isPlaying()) {
        button->pause();
        // Remembers that the menu did the pausing, so closing it doesn't start a button that was
        // idle.
        m_isHintPausedByMenu = true;
    }
}

void InLevelFrame::closeMenu() {
    fadeMenu(0);
    if (m_isHintPausedByMenu) {
        m_isHintPausedByMenu = false;
        if (auto button = m_hintButton.lock()) button->play();
    }
    engine::Audio& audio = m_parts.engine.audio();
    if (m_def.sound == LevelSound::ownMusic && m_musicChannel != 0 && !audio.isPlaying(m_musicChannel))
        audio.resume(m_musicChannel);
}

void InLevelFrame::fadeMenu(float alpha) {
    engine::Runtime& runtime = m_parts.engine.runtime();
    // Whatever the menu or an overlay opens over is out of play: a drag held meanwhile must
    // not drop under it.
    if (alpha > 0) m_actions.endDrags();
    // Two fades running at once would both write the menu's alpha, so a quick open and close must
    // drop the older one first.
    runtime.cancel(m_menuTween);
    m_menuTween = runtime.tweenTo(m_owner, m_menuLayer, {.time = kMenuFadeMs, .alpha = alpha});
}

void InLevelFrame::hideMenuButtons() {
    if (auto buttons = m_menuButtons.lock()) buttons->isVisible = false;
}

void InLevelFrame::act(MenuAction action, engine::Button& button) {
    engine::Engine& e = m_parts.engine;
    switch (action) {
        case MenuAction::sound:
            if (m_def.sound == LevelSound::toolkitChannels)
                m_actions.setSound(button);
            else
                switchOwnMusic(button);
            return;
        case MenuAction::mainMenu:
            // Set before the scene change is requested, so isLeft is already true if another frame
            // runs while the change is under way. That frame calls saveProgress again, so the
            // callback must tolerate being run twice.
            m_isLeaving = true;
            if (m_def.saveProgress) m_def.saveProgress();
            e.scenes().gotoScene(kMainMenuScene, {.fadeMs = m_def.mainMenuFadeMs});
            return;
        case MenuAction::retry:
            m_isLeaving = true;
            e.scenes().gotoScene(m_def.retryScene, {.fadeMs = m_def.retryFadeMs});
            return;
        case MenuAction::exit:
            m_isLeaving = true;
            if (m_def.saveProgress) m_def.saveProgress();
            e.requestExit();
            return;
    }
}

void InLevelFrame::switchOwnMusic(engine::Button& button) {
    GameState& state = m_parts.state;
    state.isSoundOn = !state.isSoundOn;
    button.setLabel(m_parts.strings.lookUp(soundLabelKey(state.isSoundOn)));
    saveSettings(m_parts.preferences, m_parts.state);
    engine::Audio& audio = m_parts.engine.audio();
    // Entered with sound off before any channel was held, the whole output was silenced.
    if (state.isSoundOn) audio.setVolume(engine::kFullVolume);
    // The music channel has its own volume and needs setting in both directions, on top of the
    // whole output raised above.
    if (m_musicChannel != 0) audio.setVolume(state.isSoundOn ? engine::kFullVolume : engine::kSilence, m_musicChannel);
}

void InLevelFrame::pressHint() {
    auto button = m_hintButton.lock();
    if (m_isHintBusy || !button) return;
    // A false answer means no hint was given, so the button stays ready and no cool-down is spent.
    if (!m_def.giveHint || !m_def.giveHint()) return;
    m_isHintBusy = true;
    button->setFrame(kHintCooldownFrame);
    button->play();
    m_isHintCoolingDown = true;
}

void InLevelFrame::startFrameWork() {
    m_frameWork = m_parts.engine.runtime().addFrameListener(m_owner, [this] { everyFrame(); });
}

// The hold comes first so that levelFrame already sees the menu's state, and the leave test comes
// last so that a level change made in levelFrame is noticed in the same frame. Stopping removes
// this listener before the save.
void InLevelFrame::everyFrame() {
    if (m_def.menuHold == MenuHold::whileShown) holdWhileShown();
    if (m_def.levelFrame) m_def.levelFrame();
    if (!isLeft()) return;
    stopFrameWork();
    if (m_def.saveProgress) m_def.saveProgress();
}

void InLevelFrame::holdWhileShown() {
    auto menu = m_menuLayer.lock();
    if (!menu) return;
    auto button = m_hintButton.lock();
    // Acts only at the two ends of the fade: at an alpha of 0.5 neither branch runs and the latch
    // keeps its value. The latch makes each hold and each release happen once instead of on every
    // frame.
    if (menu->alpha == 1 && !m_menuPauseLatch) {
        m_menuPauseLatch = true;
        // An idle button is left alone; without this test, closing the menu would start a
        // cool-down no hint had caused.
        if (m_isHintCoolingDown && button) button->pause();
        if (m_def.holdLevel) m_def.holdLevel(true);
    } else if (menu->alpha == 0 && m_menuPauseLatch) {
        m_menuPauseLatch = false;
        if (m_isHintCoolingDown && button) button->play();
        if (m_def.holdLevel) m_def.holdLevel(false);
    }
}

// A chapterLevel of 0 switches the level comparison off. With a chapterLevel of 9, the level
// counts as left as soon as currentLevel becomes 10, even if no menu button was pressed.
bool InLevelFrame::isLeft() const {
    const GameState& state = m_parts.state;
    return m_isLeaving || state.currentScene == kBackToMenuSignal
           || (m_def.chapterLevel != 0 && state.currentLevel != m_def.chapterLevel);
}

void InLevelFrame::stopFrameWork() {
    // Reached both from the per-frame work and from cleanUp, so the second call must do nothing,
    // stopLevel included.
    if (m_isStopped) return;
    m_isStopped = true;
    engine::Runtime& runtime = m_parts.engine.runtime();
    runtime.removeListener(m_frameWork);
    runtime.cancel(m_menuTween);
    // Its steps would still reach the level while its view fades out.
    if (auto button = m_hintButton.lock()) button->pause();
    if (m_def.stopLevel) m_def.stopLevel();
}

// ---- Leaving --------------------------------------------------------------------------

void InLevelFrame::cleanUp(const std::function<void()>& release) {
    // Also when the change came from elsewhere than the level, before the per-frame work saw it.
    stopFrameWork();
    GameState& state = m_parts.state;
    if (state.isCleanedUp) return;
    // Set before release runs, so a clean-up called again, even from within release, stops at the
    // test above.
    state.isCleanedUp = true;
    if (release) release();
    if (m_def.sound != LevelSound::ownMusic) return;
    engine::Audio& audio = m_parts.engine.audio();
    // Playback stops before its stream is disposed of, and the handle is then emptied so it can't
    // be disposed of twice.
    audio.stop();
    if (m_musicStream) audio.dispose(m_musicStream);
    m_musicStream = {};
}

bool InLevelFrame::isCleanedUp() const { return m_parts.state.isCleanedUp; }

// Leftover flags would carry over into the next play: m_isLeaving would make isLeft true at once,
// and m_isHintBusy would make pressHint ignore every press.
void InLevelFrame::reset() {
    m_isLeaving = false;
    m_menuPauseLatch = false;
    m_isHintBusy = false;
    m_isHintCoolingDown = false;
    m_isHintPausedByMenu = false;
}

}  // namespace game
