// Level 6, the burning kitchen, the first level against the clock. A fire burns on the stove
// from the start, with its crackle looping; the clock runs 40 seconds, and at half time
// smoke rises over the room. The key lies in one of four places (the cabinet, the drawer,
// the pipe, the refrigerator), drawn anew by the loader at every visit; the other three
// close-ups are empty. The key on the window leads on to the story after the fire and to
// level 7; when the time runs out first, the frame's time-out overlay offers a retry.
// Leaving the kitchen by any road reports the fireproof achievement.
//
// Named objects: the level's objects by their keys (anahtar, cabinetArea, drawerArea,
// pipeArea, refrigeratorArea, doorArea: the window), the close-ups popup1 (cabinet), popup2
// (drawer), popup3 (pipe) and popup4 (refrigerator), and the emitter E1 of fire and smoke;
// besides them the frame's own (adventureLevel.hpp), clock and clockHand among them.
#include <array>
#include <memory>
#include <string>

#include "engine/particles.hpp"
#include "game/content/contentFiles.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/screens/cutsceneEffects.hpp"
#include "game/services/achievements.hpp"

namespace game {

namespace {

constexpr int kLevel = 6;

// Where the key lies, by the variant the loader drew (the key's popupID, 1 to 4). On the
// 960 by 640 area each place's key would sit low on its close-up and is lifted a little.
struct KeyPlace {
    const char* area;
    const char* closeUp;
    float smallAreaLift;
};
constexpr std::array<KeyPlace, 4> kKeyPlaces = {{
    {"cabinetArea", "popup1", 20},
    {"drawerArea", "popup2", 5},
    {"pipeArea", "popup3", 3},
    {"refrigeratorArea", "popup4", 10},
}};

// The fire on the stove, in the room's coordinates (it follows the room's zoom and pan).
constexpr const char* kEmitterName = "E1";
constexpr float kFireX = 730;
constexpr float kFireY = 495;
constexpr int kSmokeStep = 7;  // of the clock's 14: half the time

constexpr engine::EmissionDef kFireEmission{.rate = 16, .durationMs = 99999};
constexpr engine::EmissionDef kSmokeEmission{.rate = 5, .durationMs = 99999};

// Flames born close together that fade in fast, redden and lift as they go.
engine::ParticleTypeDef fire() {
    engine::ParticleTypeDef type{.name = "Fire",
                                 .width = float(content::kLevel6Flames[0].width),
                                 .height = float(content::kLevel6Flames[0].height),
                                 .referenceY = 175,
                                 .shape = engine::EmissionShape::circle,
                                 .emissionRadius = 10,
                                 .velocity = 0.5f,
                                 .velocityVariation = 1,
                                 .velocityChange = 1,
                                 .followsEmitterDirection = false,
                                 .weight = -0.05f,
                                 .alpha = 0,
                                 .fadeInSpeed = 3,
                                 .fadeOutSpeed = -3,
                                 .fadeOutDelayMs = 500,
                                 .scale = 0.05f,
                                 .scaleVariation = 0.5f,
                                 .scaleInSpeed = 0.5f,
                                 .colorChange = {-20, -75, -75},
                                 .lifeMs = 2000,
                                 .removedOutsideScreen = true,
                                 .blend = engine::BlendMode::add};
    for (const content::Picture& flame : content::kLevel6Flames) type.pictures.push_back(flame.path);
    return type;
}

// What the kitchen lays out and wires. The key's close-up, its popup area and its rule
// follow the variant drawn (Level6::buildLevel, wireLevel); the four places start empty.
const LevelTable kTable = {
    .layout =
        {
            inRoom("doorArea"),
            inRoom("cabinetArea"),
            inRoom("drawerArea"),
            inRoom("pipeArea"),
            inRoom("refrigeratorArea"),
            closeUp("popup1"),
            closeUp("popup2"),
            closeUp("popup3"),
            closeUp("popup4"),
        },
    .popups =
        {
            {"cabinetArea", "popup1", {}},
            {"drawerArea", "popup2", {}},
            {"pipeArea", "popup3", {}},
            {"refrigeratorArea", "popup4", {}},
        },
    .wiring =
        {
            {"doorArea", Handler::giveInformation},
            {"cabinetArea", Handler::openPopup},
            {"drawerArea", Handler::openPopup},
            {"pipeArea", Handler::openPopup},
            {"refrigeratorArea", Handler::openPopup},
        },
    .hintTargets = {"doorArea"},  // then the place that holds the key
};

class Level6 final : public AdventureLevel {
public:
    explicit Level6(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildLevel() override {
        auto key = object("anahtar");
        // A stand-in key, which the loader drew no place for, lies in the cabinet.
        const KeyPlace& place = kKeyPlaces[size_t(key->popupID.value_or(1) - 1)];
        placeOnPopup(*key, *popupPicture(place.closeUp));
        if (layout().isSmallArea()) key->view->y -= place.smallAreaLift;
        put(key, *layers().popupLayer, false);
        markPopupArea(*object(place.area), {key});
        // The window opens nothing, yet the hint treats it as a place, visible or not.
        markPopupArea(*object("doorArea"), {});
        addHintTarget(object(place.area));
        m_keyArea = place.area;
    }

    void buildExtras() override {
        const Layout at = layout();
        auto emitter = parts().engine.particles().newEmitter(
            layers().hintLayer.get(), owner(), {.name = kEmitterName, .x = at.x(kFireX), .y = at.y(kFireY)});
        emitter->name = kEmitterName;
        emitter->attach(fire(), kFireEmission);
        emitter->start();
        m_emitter = emitter;
    }

    void wireLevel() override {
        auto key = object("anahtar");
        const DropRule rule{.target = object("doorArea"), .popupArea = object(m_keyArea)};
        key->view->addTouchListener(actions().sendItemToInventoryListener(key, rule));

        // The fire crackles from the entry whatever the sound switch says: the master volume,
        // which the switch set when the toolkit started, decides whether it is heard.
        engine::Audio& audio = parts().engine.audio();
        m_fireSound = audio.loadSound(content::kLevel6FireSound.path);
        audio.play(m_fireSound, {.loops = engine::kLoopForever, .owner = owner()});
    }

    void countdownStep(int step) override {
        if (step != kSmokeStep || m_isSmoking) return;
        m_isSmoking = true;
        if (auto emitter = m_emitter.lock()) {
            emitter->attach(emberSmoke("Smoke"), kSmokeEmission);
            emitter->start();
        }
    }

    void stopLevel() override {
        engine::Audio& audio = parts().engine.audio();
        audio.stop();
        audio.dispose(m_fireSound);
        m_fireSound = {};
    }

    void leaveLevel() override { unlockAchievement(parts().gameNetwork, Achievement::fireproofIAP); }

    void resetLevel() override {
        parts().engine.particles().releaseOwner(owner());
        m_isSmoking = false;
    }

    std::string m_keyArea;
    std::weak_ptr<engine::ParticleEmitter> m_emitter;
    engine::SoundHandle m_fireSound;
    bool m_isSmoking = false;  // the smoke mark: the clock has passed half time
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.mainMenuFadeMs = 2000, .countdown = CountdownDef{.timeMs = 40000, .retryFadeMs = 2000}},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level6>(parts); };
    },
}};

}  // namespace

}  // namespace game
