// The adventure level frame's overlays and clock: the in-level menu with its buttons, the
// countdown clock of the timed levels and the time-out overlay that ends them.
#include <utility>

#include "game/chain/chain.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/services/sharing.hpp"
#include "game/state/gameContext.hpp"

namespace game {

namespace {

// Added between buttons as it stands, not scaled by imageMultiplier as their heights are.
constexpr float kButtonGap = 5;
constexpr float kMenuFontSize = 30;
constexpr float kShadeAlpha = 0.5f;
constexpr double kMenuFadeMs = 50;

constexpr float kClockLeftGap = 20;  // times imageMultiplier
constexpr float kHandRightOfClock = 1;
// Measured from the clock's centre while both wait above the screen; the next constant is measured
// from the clock's bottom edge, so the two are not interchangeable.
constexpr float kHandAboveClockCentre = 57;
constexpr float kHandAboveClockBottom = 55;  // once slid in

// The string key of a menu button's label; "" for the sound switch, labelled afterwards.
std::string labelKeyOf(const std::string& id) {
    if (id == "buttonMainMenu") return "mainMenu";
    if (id == "buttonExit") return "exit";
    if (id == "buttonEndRestart") return "retryLevel";
    return "";
}

}  // namespace

// The fill is opaque black and the dimming comes from the object's alpha. The rectangle is
// returned without a listener, so each caller decides what a touch on it does.
std::shared_ptr<engine::Rectangle> AdventureLevel::addShade(engine::Group& parent, const std::string& name) {
    engine::Engine& e = m_context.engine;
    const float w = e.contentWidth();
    const float h = e.contentHeight();
    auto shade = e.display().newRect(
        &parent, {.x = w / 2, .y = h / 2, .width = w, .height = h, .fillColor = {0, 0, 0, 1}, .name = name});
    shade->alpha = kShadeAlpha;
    return shade;
}

std::shared_ptr<engine::Image> AdventureLevel::addMenuBackground(engine::Group& parent, const std::string& name) {
    engine::Engine& e = m_context.engine;
    const float im = imageMultiplier();
    auto background = content::newPicture(e.display(), &parent, content::kMenuBackground, im);
    background->name = name;
    background->x = e.contentWidth() / 2;
    background->y = e.contentHeight() / 2;
    return background;
}

// Stacks the buttons downwards in the order of ids, one below the other, all reporting to
// onMenuButton. Both the in-level menu and the time-out overlay are built with it.
void AdventureLevel::buildMenuButtons(engine::Group& parent, const std::vector<std::string>& ids, float fontSize) {
    engine::Engine& e = m_context.engine;
    const float im = imageMultiplier();
    const float height = float(content::kInactiveButton.height) * im;
    // Centre of the first button, one button height above the middle. With a height of 60 the
    // centres lie at -60, 5 and 70 from the middle. A button that is left out does not advance y,
    // so the next one takes its place without a hole.
    float y = e.contentHeight() / 2 - height;
    for (const std::string& id : ids) {
        // The exit button is left out where the platform offers no way to end the game.
        if (id == "buttonExit" && !showsExitButton(m_context.state, e.device().canEnd)) continue;
        const std::string labelKey = labelKeyOf(id);
        auto button = engine::newButton(e.display(), e.touch(), &parent,
                                        {.id = id,
                                         .defaultFile = content::kInactiveButton.path,
                                         .label = labelKey.empty() ? std::string() : m_context.strings.lookUp(labelKey),
                                         .font = m_context.state.font_1,
                                         .fontSize = fontSize,
                                         .width = float(content::kInactiveButton.width) * im,
                                         .height = height,
                                         .x = e.contentWidth() / 2,
                                         .y = y,
                                         .onRelease = [this](const engine::ButtonEvent& event) {
                                             onMenuButton(event);
                                         }});
        // This label depends on the current sound state, so it is set on the finished button
        // instead of through labelKeyOf.
        if (id == "buttonSound")
            m_actions->setLabel(*button, m_context.strings.lookUp(m_context.state.isSoundOn ? "soundOn" : "soundOff"));
        y += height + kButtonGap;
    }
}

void AdventureLevel::buildMenu() {
    engine::Display& display = m_context.engine.display();
    engine::Group& menu = *m_layers.menuLayer;
    // A touch that ends on the shade closes the menu. Returning true for every phase keeps the
    // touch from going on to the level underneath.
    addShade(menu, "menuShade")->addTouchListener([this](const engine::TouchEvent& event) {
        if (engine::ends(event)) fadeMenu(0);
        return true;
    });
    addMenuBackground(menu, "menuBackground");
    // The buttons get a group of their own so that showTimeOut can hide them all with one flag.
    m_menuButtons = display.newGroup(&menu);
    m_menuButtons->name = "menuButtons";
    // With an imageMultiplier of 2 the labels are 60 when scaled and 30 when not.
    const float fontSize = m_def.scaledMenuFont ? kMenuFontSize * imageMultiplier() : kMenuFontSize;
    buildMenuButtons(*m_menuButtons, {"buttonMainMenu", "buttonSound", "buttonExit"}, fontSize);
    addShareButtons(m_context, *m_menuButtons);
}

// Fades the whole menu layer, to 1 for open and 0 for closed. Since the time-out overlay is a
// child of the same layer, it appears through this fade too.
void AdventureLevel::fadeMenu(float alpha) {
    engine::Runtime& runtime = m_context.engine.runtime();
    // Whatever the menu or the time-out overlay opens over is out of play: a drag held
    // meanwhile must not drop under it.
    if (alpha > 0) m_actions->endDrags();
    // A quick close after an open would otherwise leave two tweens pulling the same alpha in
    // opposite directions.
    runtime.cancel(m_menuTween);
    m_menuTween = runtime.tweenTo(owner(), m_layers.menuLayer, {.time = kMenuFadeMs, .alpha = alpha});
}

// Handles the buttons of the menu and of the time-out overlay by id; an unknown id does nothing.
// The branches that leave the level set m_isLeaving before they ask for the change, so the flag
// already holds when the request is made.
void AdventureLevel::onMenuButton(const engine::ButtonEvent& event) {
    engine::Engine& e = m_context.engine;
    const std::string& id = event.id;
    if (id == "buttonMenu") {
        fadeMenu(1);
    } else if (id == "buttonSound") {
        m_actions->setSound(*event.target);
    } else if (id == "buttonMainMenu") {
        m_isLeaving = true;
        e.scenes().gotoScene(kMainMenuScene, {.fadeMs = m_def.mainMenuFadeMs});
    } else if (id == "buttonEndRestart") {
        m_isLeaving = true;
        // A level without a countdown has no retry fade of its own and changes with a fade time of
        // 0.
        e.scenes().gotoScene(kLoadAdventureLevelScene, {.fadeMs = m_def.countdown ? m_def.countdown->retryFadeMs : 0});
    } else if (id == "buttonExit") {
        m_isLeaving = true;
        e.requestExit();
    }
}

// Needs m_def.countdown to be set, as it is dereferenced unchecked. Clock and hand start above the
// screen and slide in together; the hand begins to run only when its slide is complete.
void AdventureLevel::buildCountdown() {
    engine::Engine& e = m_context.engine;
    engine::Group& ui = *m_layers.interfaceLayer;
    const CountdownDef& countdown = *m_def.countdown;

    auto clock = content::newPicture(e.display(), &ui, content::kLevel6Clock);
    clock->name = "clock";
    // Positions are centres: half the width plus the gap puts the clock's left edge exactly one
    // scaled gap from the screen's edge.
    clock->x = float(content::kLevel6Clock.width) / 2 + kClockLeftGap * imageMultiplier();
    // The bottom edge touches y = 0, so the clock is just out of sight until the tween moves its
    // centre to plus half its height.
    clock->y = -float(content::kLevel6Clock.height) / 2;

    engine::SequenceDef run{.name = "countdown", .time = countdown.timeMs, .loopCount = 1};
    for (int frame = 1; frame <= content::kLevel6ClockHand.frames; ++frame) run.frames.push_back(frame);
    // The last picture is listed twice and so lasts two steps. The run's time is shared by frames
    // + 1 entries: 13 pictures make 14 steps, and a run of 140000 ms gives each 10000 ms.
    run.frames.push_back(content::kLevel6ClockHand.frames);
    auto sheet = content::gridSheet(content::kLevel6ClockHand);
    m_clockHand = e.display().newSprite(&ui, sheet, {run});
    m_clockHand->name = "clockHand";
    m_clockHand->setSequence(run.name);
    m_clockHand->x = clock->x + kHandRightOfClock;
    m_clockHand->y = clock->y - kHandAboveClockCentre;
    // The hand's animation is the level's timer: each advance passes the frame now showing to
    // countdownStep, so pausing the sprite also pauses the countdown.
    m_clockHand->addSpriteListener([this](const engine::SpriteEvent& event) {
        if (event.phase == engine::SpriteEvent::Phase::next) countdownStep(m_clockHand->frame());
    });

    engine::Runtime& runtime = e.runtime();
    m_clockTweens.push_back(
        runtime.tweenTo(owner(), clock, {.time = countdown.slideMs, .y = float(content::kLevel6Clock.height) / 2}));
    // The hand ends 55 above the clock's bottom edge. For a clock 200 high it goes from -157 to
    // 145 while the clock goes from -100 to 100, so it moves faster over the same time.
    m_clockTweens.push_back(runtime.tweenTo(owner(), m_clockHand,
                                            {.time = countdown.slideMs,
                                             .y = float(content::kLevel6Clock.height) - kHandAboveClockBottom,
                                             .onComplete = [this] {
                                                 // Raised even when the hand is not played here,
                                                 // since it records that the slide is over.
                                                 m_isClockRunning = true;
                                                 // An open menu holds the clock; closing it starts it.
                                                 if (!m_menuPauseLatch && !m_isClockStopped) m_clockHand->play();
                                             }}));
}

// The flag matters when the stop comes during the slide: pausing a hand that is not yet playing
// would not keep the slide's onComplete from starting it. Without a built clock only the flag is
// set.
void AdventureLevel::stopCountdown() {
    m_isClockStopped = true;
    if (m_clockHand) m_clockHand->pause();
}

// Needs buildMenu to have run, because it adds to the menu layer and hides m_menuButtons.
void AdventureLevel::showTimeOut() {
    engine::Display& display = m_context.engine.display();
    // Added last to the menu layer, so it is drawn over the menu's own shade and background.
    auto overlay = display.newGroup(m_layers.menuLayer.get());
    overlay->name = "timeOutOverlay";
    // Unlike the menu's shade, this one only swallows touches: tapping beside the buttons does not
    // close the overlay.
    auto holdTouches = [](const engine::TouchEvent&) { return true; };
    addShade(*overlay, "timeOutShade")->addTouchListener(holdTouches);
    addMenuBackground(*overlay, "timeOutBackground")->addTouchListener(holdTouches);
    // The font is scaled here whatever scaledMenuFont says; that setting affects the in-level menu
    // alone.
    buildMenuButtons(*overlay, {"buttonEndRestart", "buttonMainMenu", "buttonExit"}, kMenuFontSize * imageMultiplier());
    addShareButtons(m_context, *overlay);
    // The overlay's background covers the menu's buttons; hidden, they cannot be mistaken for its own.
    m_menuButtons->isVisible = false;
    fadeMenu(1);
}

}  // namespace game
