// Level 16's record: the park. The teddy bear waits in the inventory for the child on the
// slide; the old man's and the child's close-ups carry pages of text, and the hidden way
// into the backyard leads on. Centres are in the 1280 by 800 layout; every object lies
// inside the room where the story puts it. The bear icon carries no position: it stands at
// the centre until the scene puts it into the inventory.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level16Setup() {
    return {
        .level = 16,
        .music = "soundFiles/act5.mp3",
        .backgrounds = {{"scene1", "images/levels/level16/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level16/popupBackgrounds/candysplash.jpg"},
                             {"popup2", "images/levels/level16/popupBackgrounds/child19.jpg"},
                             {"popup3", "images/levels/level16/popupBackgrounds/dogsplash.jpg"},
                             {"popup4", "images/levels/level16/popupBackgrounds/man19.jpg"},
                             {"popup5", "images/levels/level16/popupBackgrounds/slide19.jpg"}},
        .objects = {
            {.key = "bearIcon", .src = "images/levels/level16/bear.png", .width = 130, .height = 80,
             .willBeRemoved = true, .objText = ""},
            {.key = "dogArea", .isArea = true, .width = 250, .height = 156, .x = 1031, .y = 644,
             .objText = "dog_16", .objInteractionText = "dogText_16"},
            {.key = "candystoreArea", .isArea = true, .width = 191, .height = 181, .x = 750, .y = 440,
             .objText = "candySellerSplash_16", .objInteractionText = "candySellerSplashText_16"},
            {.key = "oldmanArea", .isArea = true, .width = 92, .height = 91, .x = 480, .y = 470,
             .objText = "oldGuy_16", .objInteractionText = "oldGuyText_16",
             .objPopupText = {"oldmanPopupText1_16", "oldmanPopupText2_16"}},
            {.key = "slideArea", .isArea = true, .width = 381, .height = 328, .x = 240, .y = 320,
             .objText = "slide_16", .objInteractionText = "slideText_16",
             .objPopupText = {"childPopupText1_16", "childPopupText2_16"}},
            {.key = "seesawArea", .isArea = true, .width = 281, .height = 140, .x = 1000, .y = 500,
             .objText = "seesaw_16", .objInteractionText = "seesawText_16"},
            {.key = "backyardArea", .isArea = true, .width = 172, .height = 88, .x = 530, .y = 396,
             .isKey = true, .toLevel = 17},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(16), level16Setup};

}  // namespace game::setup
