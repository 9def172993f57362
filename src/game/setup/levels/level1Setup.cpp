// Level 1, the first room and the tutorial: key, battery, lantern, knife, stick, hook and
// crowbar, combined into a torch and a hook on a stick, open the plank-barred door to level 2.
// Room objects stand in the 1280 by 800 room; objects on a close-up are placed relative to
// the top-left corner of its 500 by 500 popup picture (all four share size and centre). The
// two combination products are inventory icons and carry no position: they stand at the
// centre until the level hands them to the inventory.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level1Setup() {
    return {
        .level = 1,
        .music = "soundFiles/act1.mp3",
        .backgrounds = {{"scene1", "images/levels/level1/background.jpg"}},
        .popupBackgrounds =
            {
                {"popup1", "images/levels/level1/popupBackgrounds/garbage.jpg"},
                {"popup2", "images/levels/level1/popupBackgrounds/hole1.jpg"},
                {"popup3", "images/levels/level1/popupBackgrounds/hole2.jpg"},
                {"popup4", "images/levels/level1/popupBackgrounds/keySplash.jpg"},
            },
        .objects =
            {
                // On the close-ups.
                {.key = "anahtar", .isAnimated = true, .x = 226, .y = 272, .isPopupObject = true, .isKey = true,
                 .toLevel = 2, .objText = "anahtarText_1", .objInteractionText = "anahtarInteractionText_1"},
                {.key = "fener", .isAnimated = true, .x = 157, .y = 320, .isPopupObject = true,
                 .objText = "fenerText_1", .objInteractionText = "fenerInteractionText_1",
                 .objSound = "soundFiles/06.mp3"},
                {.key = "bicak", .isAnimated = true, .x = 340, .y = 232, .isPopupObject = true,
                 .objText = "bicakText_1", .objInteractionText = "bicakInteractionText_1"},
                {.key = "levye", .isAnimated = true, .x = 241, .y = 190, .isPopupObject = true,
                 .objText = "levyeText_1", .objInteractionText = "levyeInteractionText_1",
                 .objSound = "soundFiles/09.mp3"},

                // In the room.
                {.key = "pil", .isAnimated = true, .x = 550, .y = 495, .objText = "pilText_1",
                 .objInteractionText = "pilInteractionText_1", .objSound = "soundFiles/11.mp3"},
                {.key = "kanca", .isAnimated = true, .x = 876, .y = 270, .objText = "kancaText_1",
                 .objInteractionText = "kancaInteractionText_1", .objSound = "soundFiles/06.mp3"},
                {.key = "sopa", .isAnimated = true, .x = 1100, .y = 680, .objText = "sopaText_1",
                 .objInteractionText = "sopaInteractionText_1", .objSound = "soundFiles/funeral.mp3"},
                {.key = "kolakutusu", .x = 480, .y = 670, .objText = "kolakutusuText_1",
                 .objInteractionText = "kolakutusuInteractionText_1"},
                {.key = "tahta", .x = 1188, .y = 450, .willBeRemoved = true, .objText = "tahtaText_1",
                 .objInteractionText = "tahtaInteractionText_1", .objSound = "soundFiles/13.mp3"},

                // Products of the combinations.
                {.key = "torchlightIcon"},
                {.key = "hookstickIcon", .isUsable = true, .objText = "hookstickText_1",
                 .objInteractionText = "hookstickInteractionText_1"},

                // Touch areas.
                {.key = "popupPile", .isArea = true, .width = 159, .height = 83, .x = 710, .y = 623,
                 .objText = "popupPileText_1", .objInteractionText = "popupPileInteractionText_1",
                 .objSound = "soundFiles/funeral.mp3"},
                {.key = "popupCrack", .isArea = true, .width = 126, .height = 57, .x = 893, .y = 692,
                 .objText = "popupCrackText_1", .objInteractionText = "popupCrackInteractionText_1"},
                {.key = "popupCrackLighted", .isArea = true, .width = 126, .height = 57, .x = 863, .y = 692,
                 .objText = "popupCrackLightedText_1", .objInteractionText = "popupCrackLightedInteractionText_1"},
                {.key = "doorArea", .isArea = true, .width = 184, .height = 350, .x = 1185, .y = 450,
                 .objText = "doorText_1", .objInteractionText = "doorInteractionText_1",
                 .objSound = "soundFiles/funeral.mp3"},
                {.key = "toyArea", .isArea = true, .width = 75, .height = 36, .x = 640, .y = 695,
                 .objText = "toyText_1", .objInteractionText = "toyInteractionText_1",
                 .objSound = "soundFiles/07.mp3"},
                {.key = "chairArea", .isArea = true, .width = 81, .height = 126, .x = 235, .y = 572,
                 .objText = "chairText_1", .objInteractionText = "chairInteractionText_1"},
                {.key = "jarArea", .isArea = true, .width = 49, .height = 75, .x = 120, .y = 534,
                 .objText = "jarText_1", .objInteractionText = "jarInteractionText_1"},
                {.key = "shelfArea", .isArea = true, .width = 108, .height = 163, .x = 57, .y = 333,
                 .objText = "shelfText_1", .objInteractionText = "shelfInteractionText_1"},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(1), level1Setup};

}  // namespace game::setup
