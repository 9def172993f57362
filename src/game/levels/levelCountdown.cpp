// The countdown clock of the timed adventure levels and the time-out overlay that ends them,
// laid over the in-level menu.
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/services/sharing.hpp"

namespace game {

namespace {

constexpr float kClockLeftGap = 20;  // times imageMultiplier
constexpr float kHandRightOfClock = 1;
constexpr float kHandAboveClockCentre = 57;
constexpr float kHandAboveClockBottom = 55;  // once slid in

}  // namespace

// A clock laid at the entry is drawn in that frame: its pictures decode while the change fades.
void AdventureLevel::prefetchCountdown() {
    engine::Renderer& renderer = m_parts.engine.display().renderer();
    renderer.prefetch(content::kLevel6Clock.path);
    renderer.prefetch(content::kLevel6ClockHand.path);
}

void AdventureLevel::buildCountdown() {
    engine::Engine& e = m_parts.engine;
    engine::Group& ui = *m_layers.interfaceLayer;
    const CountdownDef& countdown = *m_def.countdown;

    auto clock = content::newPicture(e.display(), &ui, content::kLevel6Clock);
    clock->name = "clock";
    clock->x = float(content::kLevel6Clock.width) / 2 + layout().size(kClockLeftGap);
    clock->y = -float(content::kLevel6Clock.height) / 2;

    engine::SequenceDef run{.name = "countdown", .time = countdown.timeMs, .loopCount = 1};
    for (int frame = 1; frame <= content::kLevel6ClockHand.frames; ++frame) run.frames.push_back(frame);
    run.frames.push_back(content::kLevel6ClockHand.frames);
    auto sheet = content::gridSheet(content::kLevel6ClockHand);
    m_clockHand = e.display().newSprite(&ui, sheet, {run});
    m_clockHand->name = "clockHand";
    m_clockHand->setSequence(run.name);
    m_clockHand->x = clock->x + kHandRightOfClock;
    m_clockHand->y = clock->y - kHandAboveClockCentre;
    m_clockHand->addSpriteListener([this](const engine::SpriteEvent& event) {
        if (event.phase == engine::SpriteEvent::Phase::next) countdownStep(m_clockHand->frame());
    });

    engine::Runtime& runtime = e.runtime();
    m_clockTweens.push_back(
        runtime.tweenTo(owner(), clock, {.time = countdown.slideMs, .y = float(content::kLevel6Clock.height) / 2}));
    m_clockTweens.push_back(runtime.tweenTo(owner(), m_clockHand,
                                            {.time = countdown.slideMs,
                                             .y = float(content::kLevel6Clock.height) - kHandAboveClockBottom,
                                             .onComplete = [this] {
                                                 m_isClockRunning = true;
                                                 // An open menu holds the clock; closing it starts it.
                                                 if (!m_frame->isMenuHeld() && !m_isClockStopped) m_clockHand->play();
                                             }}));
}

void AdventureLevel::stopCountdown() {
    m_isClockStopped = true;
    if (m_clockHand) m_clockHand->pause();
}

void AdventureLevel::showTimeOut() {
    engine::Display& display = m_parts.engine.display();
    auto overlay = display.newGroup(m_layers.menuLayer.get());
    overlay->name = "timeOutOverlay";
    auto holdTouches = [](const engine::TouchEvent&) { return true; };
    m_frame->addShade(*overlay, "timeOutShade")->addTouchListener(holdTouches);
    m_frame->addMenuBackground(*overlay, "timeOutBackground")->addTouchListener(holdTouches);
    m_frame->addMenuButtons(*overlay, {"buttonEndRestart", "buttonMainMenu", "buttonExit"}, true);
    addShareButtons(sharingParts(m_parts), *overlay);
    // The overlay's background covers the menu's buttons; hidden, they cannot be mistaken for its own.
    m_frame->hideMenuButtons();
    m_frame->openMenu();
}

}  // namespace game
