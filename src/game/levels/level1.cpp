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
#include "game/levels/level1.hpp"

#include <utility>

#include "game/app/gameContext.hpp"
#include "game/levels/adventureLevel.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

constexpr int kLevel = 1;

constexpr const char* kFanPicture = "images/levels/level1/fan.png";
constexpr float kFanWidth = 50;
constexpr float kFanHeight = 49;
constexpr float kFanX = 954;
constexpr float kFanY = 345;
constexpr float kFanTurnPerFrame = -10;  // degrees, counter-clockwise

constexpr const char* kDropPicture = "images/levels/level1/damla.png";
constexpr float kDropWidth = 6;
constexpr float kDropHeight = 16;
constexpr float kDripX = 276;
constexpr float kDropStartY = 120;
constexpr float kDropFallPerFrame = 15;

constexpr const char* kSplashSheet = "images/levels/level1/damlaSplash.png";
constexpr int kSplashFrameWidth = 183;
constexpr int kSplashFrameHeight = 66;
constexpr int kSplashFrames = 4;
constexpr const char* kSplashSequence = "splashing";
constexpr double kSplashMs = 500;
constexpr int kSplashLastStep = 5;  // sheet frames 1, 2, 3, 4, 4
constexpr float kSplashY = 720;

constexpr const char* kDripSound = "soundFiles/waterdrop.mp3";

// On the 960 by 640 area the key would sit off its splash: it moves a little right and up.
constexpr float kSmallAreaKeyShift = 10;
constexpr float kSmallAreaHeightFactor = 0.8f;

class Level1 final : public AdventureLevel {
public:
    Level1(GameContext& context, std::shared_ptr<Level1Memory> memory)
        : AdventureLevel(context, *levelFrameDef(kLevel)), m_memory(std::move(memory)) {}

private:
    void buildLevel() override {
        engine::Group& room = *layers().roomLayer;
        engine::Group& popups = *layers().popupLayer;

        for (const char* id : {"pil", "sopa", "kanca", "tahta", "doorArea", "toyArea", "jarArea", "chairArea",
                               "shelfArea", "kolakutusu", "popupPile", "popupCrack"})
            put(object(id), room, true);
        put(object("popupCrackLighted"), room, false);
        // The products wait in the room, unseen and untouchable, for their combinations.
        for (const char* id : {"torchlightIcon", "hookstickIcon"}) {
            put(object(id), room, true);
            object(id)->view->alpha = 0;
        }

        // popupLayer: the shade (laid by the frame), then each close-up below its objects.
        auto onPopup = [&](const char* id, const std::shared_ptr<engine::DisplayObject>& popup) {
            auto o = object(id);
            placeOnPopup(*o, *popup);
            return o;
        };
        auto popupPictureIn = [&](const char* id) {
            auto picture = popupPicture(id);
            popups.insert(picture);
            picture->isVisible = false;
            return picture;
        };
        auto keySplash = popupPictureIn("popup4");
        auto key = onPopup("anahtar", keySplash);
        if (imageMultiplier() < 1) {
            key->view->x += kSmallAreaKeyShift;
            key->view->y -= kSmallAreaKeyShift;
        }
        put(key, popups, false);
        auto garbage = popupPictureIn("popup1");
        popupPictureIn("popup2");
        put(onPopup("fener", garbage), popups, false);
        put(onPopup("bicak", garbage), popups, false);
        auto litHole = popupPictureIn("popup3");
        put(onPopup("levye", litHole), popups, false);

        markPopupArea(*object("kolakutusu"), {key});
        markPopupArea(*object("popupPile"), {object("fener"), object("bicak")});
        markPopupArea(*object("popupCrack"), {});
        markPopupArea(*object("popupCrackLighted"), {object("levye")});

        for (const char* id : {"pil", "kanca", "sopa", "kolakutusu", "doorArea", "tahta", "popupPile", "popupCrack",
                               "popupCrackLighted"})
            addHintTarget(object(id));
    }

    void buildExtras() override {
        engine::Engine& e = context().engine;
        engine::Group& room = *layers().roomLayer;
        const float im = imageMultiplier();
        const float f = im < 1 ? kSmallAreaHeightFactor : 1;

        m_fan = e.display().newImageRect(&room, kFanPicture, kFanWidth, kFanHeight);
        m_fan->name = "fan";
        m_fan->xScale = m_fan->yScale = im;
        m_fan->x = kFanX * im;
        m_fan->y = kFanY * f;

        m_drop = e.display().newImageRect(&room, kDropPicture, kDropWidth, kDropHeight);
        m_drop->name = "drop";
        m_drop->xScale = m_drop->yScale = im;
        m_drop->x = kDripX * im;
        m_drop->y = kDropStartY * f;

        auto sheet = engine::ImageSheet::grid(kSplashSheet, kSplashFrameWidth, kSplashFrameHeight, kSplashFrames,
                                              kSplashFrameWidth * kSplashFrames);
        m_splash = e.display().newSprite(&room, sheet,
                                         {{.name = kSplashSequence, .frames = {1, 2, 3, 4, 4}, .time = kSplashMs,
                                           .loopCount = 1}});
        m_splash->setSequence(kSplashSequence);
        m_splash->name = "splash";
        m_splash->xScale = m_splash->yScale = im;
        m_splash->x = kDripX * im;
        m_splash->y = kSplashY * f;
        m_splash->isVisible = false;

        m_drip = e.audio().loadSound(kDripSound);
        e.audio().setVolume(context().state.isSoundOn ? engine::kFullVolume : engine::kSilence, m_memory->dripChannel);
    }

    void wireLevel() override {
        const Actions& a = actions();
        engine::Ref<engine::DisplayObject> shade = popupShade();
        auto pil = object("pil");
        auto sopa = object("sopa");
        auto kanca = object("kanca");
        auto fener = object("fener");
        auto bicak = object("bicak");
        auto levye = object("levye");
        auto anahtar = object("anahtar");
        auto tahta = object("tahta");
        auto torch = object("torchlightIcon");
        auto hookstick = object("hookstickIcon");
        auto kolakutusu = object("kolakutusu");
        auto popupPile = object("popupPile");
        auto popupCrack = object("popupCrack");
        auto popupCrackLighted = object("popupCrackLighted");
        auto door = object("doorArea");

        pil->view->addTouchListener(a.sendItemToInventoryListener(pil, {.target = fener, .product = torch}));
        sopa->view->addTouchListener(a.sendItemToInventoryListener(sopa, {.target = kanca, .product = hookstick}));
        for (const char* id : {"kanca", "tahta", "doorArea", "toyArea", "jarArea", "chairArea", "shelfArea", "levye"}) {
            auto o = object(id);
            o->view->addTouchListener(a.giveInformationListener(o));
        }
        kolakutusu->view->addTouchListener(a.openPopupListener(shade, popupPicture("popup4"), kolakutusu));
        popupPile->view->addTouchListener(a.openPopupListener(shade, popupPicture("popup1"), popupPile));
        popupCrack->view->addTouchListener(a.openPopupListener(shade, popupPicture("popup2"), popupCrack));

        torch->view->addTouchListener(a.dragDropListener(
            torch, {.target = popupCrack, .product = popupCrackLighted, .shade = shade,
                    .popupBackground = popupPicture("popup2")}));
        hookstick->view->addTouchListener(
            a.dragDropListener(hookstick, {.target = levye, .nextTarget = tahta, .popupArea = popupCrackLighted}));

        anahtar->view->addTouchListener(a.sendItemToInventoryListener(anahtar, {.target = door, .popupArea = kolakutusu}));
        fener->view->addTouchListener(
            a.sendItemToInventoryListener(fener, {.target = pil, .product = torch, .popupArea = popupPile}));
        bicak->view->addTouchListener(a.sendItemToInventoryListener(
            bicak, {.target = kanca, .product = hookstick, .nextTarget = sopa, .popupArea = popupPile}));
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
            engine::Audio& audio = context().engine.audio();
            if (int channel = audio.play(m_drip, {.owner = owner()})) m_memory->dripChannel = channel;
            m_drop->y = kDropStartY;
            m_drop->isVisible = false;
            m_splash->isVisible = true;
            m_splash->play();
        }
    }

    void stopLevel() override {
        engine::Audio& audio = context().engine.audio();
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

}  // namespace

std::unique_ptr<engine::Scene> makeLevel1(GameContext& context, std::shared_ptr<Level1Memory> memory) {
    return std::make_unique<Level1>(context, std::move(memory));
}

}  // namespace game
