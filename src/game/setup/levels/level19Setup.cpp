// Level 19's record: the park of level 16 again, for a chain of trades (glasses, banknote,
// candy, ticket). It shows level 16's room and four of its close-ups; only the ticket's
// close-up is this level's own. Centres are in the 1280 by 800 layout; every area lies
// inside the room where the story puts it. The four icons carry no position: each stands at
// the centre until the scene puts it into the inventory. The room, the four close-ups and the
// places of the five areas are the park's (sharedRooms.cpp).
#include "game/setup/levelSetup.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level19Setup() {
    return visitTo(park(), {
        .level = 19,
        .music = "soundFiles/act5.mp3",
        .popupBackgrounds = {{"popup5", "images/levels/level19/popupBackgrounds/ticket22.jpg", 360, 360}},
        .objects = {
            {.key = "gozlukIcon", .src = "images/levels/level19/gozluk-icon.png", .width = 120, .height = 74,
             .willBeRemoved = true, .objText = ""},
            {.key = "coinIcon", .src = "images/levels/level19/banknote22-icon.png", .width = 130, .height = 80,
             .willBeRemoved = true, .objText = ""},
            {.key = "candyIcon", .src = "images/levels/level19/candy22-icon.png", .width = 120, .height = 74,
             .willBeRemoved = true, .objText = ""},
            {.key = "ticketIcon", .src = "images/levels/level19/bilet22-icon.png", .width = 130, .height = 80,
             .willBeRemoved = true, .objText = ""},
            areaAt(kParkDogArea, {.objText = "dog_19", .objInteractionText = "dogText_19"}),
            areaAt(kParkCandystoreArea,
                   {.objText = "candySellerSplash_19", .objInteractionText = "candySellerSplashText_19"}),
            areaAt(kParkOldmanArea,
                   {.objText = "oldGuySplash_19", .objInteractionText = "oldGuySplashText_19",
                    .objPopupText = {"oldmanPopupText1_19", "oldmanPopupText2_19", "oldmanPopupText3_19"}}),
            areaAt(kParkSlideArea,
                   {.objText = "slide_19", .objInteractionText = "slideText_19",
                    .objPopupText = {"childPopupText1_19", "childPopupText2_19", "childPopupText3_19"}}),
            areaAt(kParkSeesawArea, {.objText = "seesaw_19", .objInteractionText = "seesawText_19"}),
        },
    });
}

const SetupRegistration kRegistration{levelUnitName(19), level19Setup};

}  // namespace game::setup
