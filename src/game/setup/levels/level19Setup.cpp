// Level 19's record: the park of level 16 again, for a chain of trades (glasses, banknote,
// candy, ticket). It shows level 16's room and four of its close-ups; only the ticket's
// close-up is this level's own. Centres are in the 1280 by 800 layout; every area lies
// inside the room where the story puts it. The four icons carry no position: each stands at
// the centre until the scene puts it into the inventory.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level19Setup() {
    return {
        .level = 19,
        .music = "soundFiles/act5.mp3",
        .backgrounds = {{"scene1", "images/levels/level16/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level16/popupBackgrounds/candysplash.jpg"},
                             {"popup2", "images/levels/level16/popupBackgrounds/child19.jpg"},
                             {"popup3", "images/levels/level16/popupBackgrounds/dogsplash.jpg"},
                             {"popup4", "images/levels/level16/popupBackgrounds/man19.jpg"},
                             {"popup5", "images/levels/level19/popupBackgrounds/ticket22.jpg"}},
        .objects = {
            {.key = "gozlukIcon", .src = "images/levels/level19/gozluk-icon.png", .width = 120, .height = 74,
             .willBeRemoved = true, .objText = ""},
            {.key = "coinIcon", .src = "images/levels/level19/banknote22-icon.png", .width = 130, .height = 80,
             .willBeRemoved = true, .objText = ""},
            {.key = "candyIcon", .src = "images/levels/level19/candy22-icon.png", .width = 120, .height = 74,
             .willBeRemoved = true, .objText = ""},
            {.key = "ticketIcon", .src = "images/levels/level19/bilet22-icon.png", .width = 130, .height = 80,
             .willBeRemoved = true, .objText = ""},
            {.key = "dogArea", .isArea = true, .width = 250, .height = 156, .x = 1031, .y = 644,
             .objText = "dog_19", .objInteractionText = "dogText_19"},
            {.key = "candystoreArea", .isArea = true, .width = 191, .height = 181, .x = 750, .y = 440,
             .objText = "candySellerSplash_19", .objInteractionText = "candySellerSplashText_19"},
            {.key = "oldmanArea", .isArea = true, .width = 92, .height = 91, .x = 480, .y = 470,
             .objText = "oldGuySplash_19", .objInteractionText = "oldGuySplashText_19",
             .objPopupText = {"oldmanPopupText1_19", "oldmanPopupText2_19", "oldmanPopupText3_19"}},
            {.key = "slideArea", .isArea = true, .width = 381, .height = 328, .x = 240, .y = 320,
             .objText = "slide_19", .objInteractionText = "slideText_19",
             .objPopupText = {"childPopupText1_19", "childPopupText2_19", "childPopupText3_19"}},
            {.key = "seesawArea", .isArea = true, .width = 281, .height = 140, .x = 1000, .y = 500,
             .objText = "seesaw_19", .objInteractionText = "seesawText_19"},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(19), level19Setup};

}  // namespace game::setup
