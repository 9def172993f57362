// Level 1, the cellar and the tutorial of the adventure mechanics. The key lies in the cola
// box's splash, the lantern and the knife in the garbage pile, the battery, the stick and the
// hook in the room. Battery and lantern make a torch; the knife frees the hook from the wall
// (the stick alone cannot pull it down); stick and hook make a hook on a stick. The torch
// lights the crack, where the hook on a stick reaches the crowbar; the crowbar prises the
// plank off the door, and the key opens it to level 2. A fan turns and a tap drips.
//
// Named objects: the level's objects by their keys (anahtar, fener, bicak, levye, pil, kanca,
// sopa, kolakutusu, tahta, torchlightIcon, hookstickIcon, popupPile, popupCrack,
// popupCrackLighted, doorArea, toyArea, chairArea, jarArea, shelfArea), the close-ups popup1
// (garbage), popup2 (dark hole), popup3 (lit hole) and popup4 (key splash), and fan, drop
// and splash; besides them the frame's own (adventureLevel.hpp).
#include <memory>
#include <utility>

#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

constexpr int kLevel = 1;

constexpr float kFanX = 954;
constexpr float kFanY = 345;
constexpr float kFanTurnPerFrame = -10;  // degrees, counter-clockwise

constexpr float kDripX = 276;
constexpr float kDropStartY = 120;
constexpr float kDropFallPerFrame = 15;

constexpr const char* kSplashSequence = "splashing";
constexpr double kSplashMs = 500;
constexpr int kSplashLastStep = 5;  // sheet frames 1, 2, 3, 4, 4
constexpr float kSplashY = 720;

// On the 960 by 640 area the key would sit off its splash: it moves a little right and up.
constexpr float kSmallAreaKeyShift = 10;

// What the cellar lays out and wires.
const LevelTable kTable = {
    .layout =
        {
            inRoom("pil"), inRoom("sopa"), inRoom("kanca"), inRoom("tahta"), inRoom("doorArea"), inRoom("toyArea"),
            inRoom("jarArea"), inRoom("chairArea"), inRoom("shelfArea"), inRoom("kolakutusu"), inRoom("popupPile"),
            inRoom("popupCrack"), inRoom("popupCrackLighted", Start::hidden),
            // The products wait in the room, unseen and untouchable, for their combinations.
            inRoom("torchlightIcon", Start::unseen), inRoom("hookstickIcon", Start::unseen),
            // popupLayer: the shade (laid by the frame), then each close-up below its objects.
            closeUp("popup4"), onCloseUp("anahtar", "popup4"), closeUp("popup1"), closeUp("popup2"),
            onCloseUp("fener", "popup1"), onCloseUp("bicak", "popup1"), closeUp("popup3"),
            onCloseUp("levye", "popup3"),
        },
    .popups =
        {
            {"kolakutusu", "popup4", {"anahtar"}},
            {"popupPile", "popup1", {"fener", "bicak"}},
            {"popupCrack", "popup2", {}},
            {"popupCrackLighted", "popup2", {"levye"}},  // opened only by the torch
        },
    .wiring =
        {
            {"pil", Handler::sendItemToInventory, {.target = "fener", .product = "torchlightIcon"}},
            {"sopa", Handler::sendItemToInventory, {.target = "kanca", .product = "hookstickIcon"}},
            {"kanca", Handler::giveInformation},
            {"tahta", Handler::giveInformation},
            {"doorArea", Handler::giveInformation},
            {"toyArea", Handler::giveInformation},
            {"jarArea", Handler::giveInformation},
            {"chairArea", Handler::giveInformation},
            {"shelfArea", Handler::giveInformation},
            {"levye", Handler::giveInformation},
            {"kolakutusu", Handler::openPopup},
            {"popupPile", Handler::openPopup},
            {"popupCrack", Handler::openPopup},
            {"torchlightIcon", Handler::dragDrop,
             {.target = "popupCrack", .product = "popupCrackLighted", .shade = true, .popupBackground = "popup2"}},
            {"hookstickIcon", Handler::dragDrop,
             {.target = "levye", .nextTarget = "tahta", .popupArea = "popupCrackLighted"}},
            {"anahtar", Handler::sendItemToInventory, {.target = "doorArea", .popupArea = "kolakutusu"}},
            {"fener", Handler::sendItemToInventory,
             {.target = "pil", .product = "torchlightIcon", .popupArea = "popupPile"}},
            {"bicak", Handler::sendItemToInventory,
             {.target = "kanca", .product = "hookstickIcon", .nextTarget = "sopa", .popupArea = "popupPile"}},
        },
    .hintTargets = {"pil", "kanca", "sopa", "kolakutusu", "doorArea", "tahta", "popupPile", "popupCrack",
                    "popupCrackLighted"},
};

// What level 1 keeps from one of its visits to the next in a run: the channel its drip last
// played on, whose volume follows the sound switch when the scene is created.
struct Level1Memory {
    int dripChannel = 0;  // 0: none used yet, so a volume reaches the whole output
};

class Level1 final : public AdventureLevel {
public:
    Level1(const LevelParts& parts, std::shared_ptr<Level1Memory> memory)
        : AdventureLevel(parts, *levelFrameDef(kLevel), kTable), m_memory(std::move(memory)) {}

private:
    void buildLevel() override {
        if (layout().isSmallArea()) {
            engine::DisplayObject& key = *object("anahtar")->view;
            key.x += kSmallAreaKeyShift;
            key.y -= kSmallAreaKeyShift;
        }
    }

    void buildExtras() override {
        engine::Engine& e = parts().engine;
        engine::Group& room = *layers().roomLayer;
        const Layout at = layout();

        m_fan = content::newPicture(e.display(), &room, content::kLevel1Fan);
        m_fan->name = "fan";
        m_fan->xScale = m_fan->yScale = at.scale();
        m_fan->x = at.x(kFanX);
        m_fan->y = at.y(kFanY);

        m_drop = content::newPicture(e.display(), &room, content::kLevel1Drop);
        m_drop->name = "drop";
        m_drop->xScale = m_drop->yScale = at.scale();
        m_drop->x = at.x(kDripX);
        m_drop->y = at.y(kDropStartY);

        m_splash = e.display().newSprite(
            &room, content::gridSheet(content::kLevel1Splash),
            {{.name = kSplashSequence, .frames = {1, 2, 3, 4, 4}, .time = kSplashMs, .loopCount = 1}});
        m_splash->setSequence(kSplashSequence);
        m_splash->name = "splash";
        m_splash->xScale = m_splash->yScale = at.scale();
        m_splash->x = at.x(kDripX);
        m_splash->y = at.y(kSplashY);
        m_splash->isVisible = false;

        m_drip = e.audio().loadSound(content::kLevel1DripSound.path);
        e.audio().setVolume(parts().state.isSoundOn ? engine::kFullVolume : engine::kSilence, m_memory->dripChannel);
    }

    void levelFrame() override {
        m_fan->rotation += kFanTurnPerFrame;
        if (m_drop->isVisible) m_drop->y += kDropFallPerFrame;
        if (m_splash->frame() == kSplashLastStep) {
            // Held at its start, hidden, until the next drop lands.
            m_splash->pause();
            m_splash->setFrame(1);
            m_splash->isVisible = false;
            m_drop->isVisible = true;
        }
        if (m_drop->y >= m_splash->y) {
            // The drip plays whatever the switch says: its channel's volume follows the switch.
            engine::Audio& audio = parts().engine.audio();
            if (int channel = audio.play(m_drip, {.owner = owner()})) m_memory->dripChannel = channel;
            m_drop->y = kDropStartY;
            m_drop->isVisible = false;
            m_splash->isVisible = true;
            m_splash->play();
        }
    }

    void stopLevel() override {
        engine::Audio& audio = parts().engine.audio();
        audio.stop();
        audio.dispose(m_drip);
        m_drip = {};
    }

    std::shared_ptr<Level1Memory> m_memory;
    std::shared_ptr<engine::Image> m_fan;
    std::shared_ptr<engine::Image> m_drop;
    std::shared_ptr<engine::Sprite> m_splash;
    engine::SoundHandle m_drip;
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .frame = {.scaledMenuFont = false, .mainMenuFadeMs = 2000},
    // The stick cannot pull the hook down from the wall: the knife has to free it first.
    .rules = {.refusedWhileTargetInRoom = RefusedDrop{"sopa", "kanca"}},
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts, memory = std::make_shared<Level1Memory>()] { return std::make_unique<Level1>(parts, memory); };
    },
}};

}  // namespace

}  // namespace game
