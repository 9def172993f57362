// Level 23, the shining stone: the last adventure room, against a forty-second clock. Seven
// symbol icons wait in the inventory; three of them fit the marks carved around the stone
// (plus, triangle, star), the four decoys fit nowhere and always come back. The stone
// brightens as the symbols go in: with the second it starts to sparkle, with the third it
// shines in full, the clock stops, the icons left in the row go dead, and three seconds
// later the story of the ascension begins. The hint button gives nothing here. When the
// time runs out first, the frame's time-out overlay offers a retry.
//
// Named objects: the level's objects by their keys (plusIcon, triangleIcon, starIcon,
// circleIcon, dogIcon, hexagonIcon, seahorseIcon, plusPlaced, trianglePlaced, starPlaced,
// plusArea, triangleArea, starArea, dummyArea), stone and the sparkle emitter E1; besides
// them the frame's own (adventureLevel.hpp), clock and clockHand among them.
#include <array>
#include <memory>

#include "engine/particles.hpp"
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/delayedEnding.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 23;

// Every icon with the mark it aims at and what shows once it is set in, in the order of the
// inventory row. The decoys aim at dummyArea, hidden and one unit wide in the corner: no drop
// ever lands on it, so they always come back, and the placed symbol they name never shows.
struct Symbol {
    const char* icon;
    const char* target;
    const char* placed;
};
constexpr std::array<Symbol, 7> kSymbols = {{
    {"plusIcon", "plusArea", "plusPlaced"},
    {"circleIcon", "dummyArea", "starPlaced"},
    {"starIcon", "starArea", "starPlaced"},
    {"dogIcon", "dummyArea", "starPlaced"},
    {"triangleIcon", "triangleArea", "trianglePlaced"},
    {"hexagonIcon", "dummyArea", "starPlaced"},
    {"seahorseIcon", "dummyArea", "starPlaced"},
}};
constexpr std::array<const char*, 3> kPlacedSymbols = {"plusPlaced", "trianglePlaced", "starPlaced"};

// The stone's frames: dull, sparkling (two symbols in), shining (all three).
constexpr int kDull = 1;
constexpr int kSparkling = 2;
constexpr int kShining = 3;

// The stone sits this far right of and above the content centre.
constexpr float kStoneRightOfCentre = 10;
constexpr float kStoneAboveCentre = 7;

constexpr double kEndDelayMs = 3000;

constexpr const char* kEmitterName = "E1";
constexpr const char* kSparkleName = "FairyDust";
constexpr engine::EmissionDef kSparkles{.rate = 15, .durationMs = 99999};
// Once the stone shines, the sparkles are born a little wider apart and linger longer.
constexpr float kShiningRadius = 7;
constexpr double kShiningFadeOutDelayMs = 200;

// Pale yellow stars that rise slowly from the stone's top, turning as they go.
engine::ParticleTypeDef fairyDust() {
    const content::Picture& stars = content::kLevel23FairyDust;
    return {.name = kSparkleName,
            .pictures = {stars.path},
            .width = float(stars.width),
            .height = float(stars.height),
            .shape = engine::EmissionShape::disc,
            .emissionRadius = 5,
            .velocity = 50,
            .velocityVariation = 25,
            .directionVariation = 45,
            .followsEmitterDirection = false,
            .weight = -0.1f,
            .alpha = 0,
            .alphaVariation = 0.25f,
            .fadeInSpeed = 3,
            .fadeOutSpeed = -0.5f,
            .fadeOutDelayMs = 100,
            .scale = 0.01f,
            .scaleVariation = 0.25f,
            .scaleInSpeed = 0.5f,
            .rotationVariation = 360,
            .rotationChange = 40,
            .color = {255, 255, 150},
            .lifeMs = 4000,
            .removedOutsideScreen = true,
            .blend = engine::BlendMode::add};
}

// The marks in the room, the symbols that take their places once set in, and the decoys'
// aim. The icons go into the inventory row with their rules (Level23::buildExtras). The
// marks only take drops; touching them pans the room.
const LevelTable kTable = {
    .layout =
        {
            inRoom("plusPlaced", Start::hidden),
            inRoom("trianglePlaced", Start::hidden),
            inRoom("starPlaced", Start::hidden),
            inRoom("plusArea"),
            inRoom("triangleArea"),
            inRoom("starArea"),
            inRoom("dummyArea", Start::hidden),
        },
};

class Level23 final : public AdventureLevel {
public:
    explicit Level23(const LevelParts& parts) : AdventureLevel(parts, *levelFrameDef(kLevel), kTable) {}

private:
    void buildExtras() override {
        engine::Engine& e = parts().engine;
        engine::Group& room = *layers().roomLayer;
        const Layout at = layout();

        m_stone = e.display().newSprite(
            &room, content::gridSheet(content::kLevel23ShiningStone),
            {{.name = "brightness", .start = 1, .count = content::kLevel23ShiningStone.frames}});
        m_stone->name = "stone";
        m_stone->setSequence("brightness");
        m_stone->xScale = at.scale();
        m_stone->yScale = at.heightScale();
        m_stone->x = e.contentWidth() / 2 + at.x(kStoneRightOfCentre);
        m_stone->y = e.contentHeight() / 2 - at.y(kStoneAboveCentre);

        const float stoneTop = m_stone->y - at.height(float(content::kLevel23ShiningStone.frameHeight)) / 2;
        auto emitter = e.particles().newEmitter(
            &room, owner(), {.name = kEmitterName, .x = m_stone->x, .y = stoneTop, .direction = 0, .looping = true});
        emitter->name = kEmitterName;
        emitter->attach(fairyDust(), kSparkles);
        m_emitter = emitter;

        for (size_t i = 0; i < kSymbols.size(); ++i) {
            const Symbol& symbol = kSymbols[i];
            m_icons[i] = object(symbol.icon);
            put(m_icons[i], *layers().interfaceLayer, true);
            actions().placeItemToInventory(m_icons[i],
                                           {.target = object(symbol.target), .placedObject = object(symbol.placed)});
        }
        for (size_t i = 0; i < kPlacedSymbols.size(); ++i) m_placed[i] = object(kPlacedSymbols[i]);
    }

    void levelFrame() override {
        // The first frame shows the room as the loader handed it over.
        if (++m_framesSeen < 2) return;
        const int shown = placedShown();
        if (shown == 1)
            m_stone->setFrame(kDull);
        else if (m_stone->frame() == kDull && shown >= 2)
            startSparkling();
        else if (m_stone->frame() == kSparkling && shown == int(kPlacedSymbols.size()))
            shine();
    }

    int placedShown() const {
        int shown = 0;
        for (const auto& placed : m_placed) shown += placed->view->isVisible ? 1 : 0;
        return shown;
    }

    void startSparkling() {
        m_stone->setFrame(kSparkling);
        if (auto emitter = m_emitter.lock()) emitter->start();
    }

    // The frame stops the clock on the frame the last symbol goes in.
    bool isSolved() const override { return placedShown() == int(kPlacedSymbols.size()); }

    void shine() {
        m_stone->setFrame(kShining);
        if (auto emitter = m_emitter.lock()) {
            if (engine::ParticleTypeDef* dust = emitter->type(kSparkleName)) {
                dust->emissionRadius = kShiningRadius;
                dust->fadeOutDelayMs = kShiningFadeOutDelayMs;
            }
        }
        // The decoys left in the row can no longer be picked up.
        for (const auto& icon : m_icons) icon->view->clearTouchListeners();
        m_ending.start(parts(), owner(), kLevel, kEndDelayMs);
    }

    void stopLevel() override {
        m_ending.cancel(parts());
        // The sparkles already out rise on while the room fades away.
        if (auto emitter = m_emitter.lock()) emitter->stop();
    }

    void resetLevel() override {
        parts().engine.particles().releaseOwner(owner());
        m_framesSeen = 0;
    }

    std::array<std::shared_ptr<LevelObject>, kSymbols.size()> m_icons;
    std::array<std::shared_ptr<LevelObject>, kPlacedSymbols.size()> m_placed;
    std::shared_ptr<engine::Sprite> m_stone;
    engine::Ref<engine::ParticleEmitter> m_emitter;
    DelayedEnding m_ending;
    int m_framesSeen = 0;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.switchesMultitouchOn = false, .countdown = CountdownDef{.timeMs = 40000}},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<Level23>(parts); };
    },
}};

}  // namespace

}  // namespace game
