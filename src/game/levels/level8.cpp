// Level 8, the globe: a single gesture. Touching the globe opens its close-up, which the shade
// does not close (its rules, below). Ten seconds later clouds and stars stream out of it, and five
// seconds after that the game moves on to hidden-object level 9 by the chain's road. The two
// delays run on while the level menu is open; leaving the level by any road cancels them.
//
// Named objects: kure (the globe), the close-up popup1 and the emitter E1 of the clouds and
// stars; besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "engine/particles.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/delayedEnding.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 8;
constexpr const char* kGlobeCloseUp = "popup1";

constexpr double kCloudsDelayMs = 10000;  // from the close-up's opening
constexpr double kMoveOnDelayMs = 5000;   // from the clouds' start

constexpr float kEmitterX = 875;
constexpr float kEmitterY = 450;
constexpr engine::EmissionDef kStream{.rate = 5, .durationMs = 99999};

const LevelTable kTable = {
    .layout = {inRoom("kure"), closeUp(kGlobeCloseUp)},
    .popups = {{"kure", kGlobeCloseUp, {}}},
    .wiring = {{"kure", Handler::openPopup}},
    .hintTargets = {"kure"},
};

// One of the three kinds of cloud that pour out of the globe, all alike but for their picture,
// how fast they fade and their colours.
engine::ParticleTypeDef cloud(const char* name, const content::Picture& picture, float fadeOutSpeed, engine::Rgb color,
                              engine::Rgb colorChange) {
    return {.name = name,
            .pictures = {picture.path},
            .width = float(picture.width),
            .height = float(picture.height),
            .shape = engine::EmissionShape::disc,
            .emissionRadius = 300,
            .velocity = 150,
            .facesEmitter = true,
            .alpha = 0,
            .fadeInSpeed = 1,
            .fadeOutSpeed = fadeOutSpeed,
            .fadeOutDelayMs = 1000,
            .scale = 3,
            .scaleVariation = 0.5f,
            .scaleOutSpeed = -1.2f,
            .scaleOutDelayMs = 1,
            .color = color,
            .colorChange = colorChange,
            .lifeMs = 2500,
            .removedOutsideScreen = false,
            .blend = engine::BlendMode::screen};
}

class Level8 final : public AdventureLevel {
public:
    explicit Level8(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildExtras() override {
        const Layout at = layout();
        auto emitter = parts().engine.particles().newEmitter(
            layers().popupLayer.get(), owner(), {.name = "E1", .x = at.x(kEmitterX), .y = at.y(kEmitterY)});
        emitter->attach(cloud("Clouds1", content::kLevel8Clouds1, -0.85f, {230, 230, 255}, {-60, -60, -40}), kStream);
        emitter->attach(cloud("Clouds2", content::kLevel8Clouds2, -0.85f, {220, 150, 255}, {-50, -100, -80}), kStream);
        emitter->attach(cloud("Stars", content::kLevel8Stars, -0.5f, {255, 200, 255}, {-70, -70, 0}), kStream);
        m_emitter = emitter;
    }

    void levelFrame() override {
        if (m_isGlobeOpen || !popupPicture(kGlobeCloseUp)->isVisible) return;
        m_isGlobeOpen = true;
        m_timer = parts().engine.runtime().performWithDelay(owner(), kCloudsDelayMs,
                                                            [this](const engine::TimerEvent&) { startClouds(); });
    }

    void startClouds() {
        if (auto emitter = m_emitter.lock()) {
            // Over the close-up, which came to the front of the popup layer when it opened.
            emitter->toFront();
            emitter->start();
        }
        m_timer = {};
        m_ending.start(parts(), owner(), kLevel, kMoveOnDelayMs);
    }

    void stopLevel() override {
        parts().engine.runtime().cancel(m_timer);
        m_timer = {};
        m_ending.cancel(parts());
        // The clouds already out drift on while the level fades away.
        if (auto emitter = m_emitter.lock()) emitter->stop();
    }

    void resetLevel() override {
        parts().engine.particles().releaseOwner(owner());
        m_isGlobeOpen = false;
    }

    engine::Ref<engine::ParticleEmitter> m_emitter;
    engine::TimerHandle m_timer;  // until the clouds start
    DelayedEnding m_ending;       // from the clouds' start to the level's end
    bool m_isGlobeOpen = false;   // the close-up has been seen open: the delays have begun
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.popupPicturesHoldTouches = false},
    // The level ends while its popup is open: the shade must not close it.
    .rules = {.shadeClosesPopup = false},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level8>(parts); };
    },
}};

}  // namespace

}  // namespace game
