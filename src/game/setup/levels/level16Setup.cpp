// Level 16's record: the park. The teddy bear waits in the inventory for the child on the
// slide; the old man's and the child's close-ups carry pages of text, and the hidden way
// into the backyard leads on. Centres are in the 1280 by 800 layout; every object lies
// inside the room where the story puts it. The bear icon carries no position: it stands at
// the centre until the scene puts it into the inventory. The room, four of the close-ups and
// the places of five areas are the park's, which level 19 visits too (sharedRooms.cpp). The
// way into the backyard is level 16's alone and shows, once it opens, by a picture of its own.
#include "game/setup/levelSetup.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level16Setup() {
    return visitTo(park(), {
        .level = 16,
        .music = "soundFiles/act5.mp3",
        .popupBackgrounds = {{"popup5", "images/levels/level16/popupBackgrounds/slide19.jpg", 360, 360}},
        .objects = {
            {.key = "bearIcon", .src = "images/levels/level16/bear.png", .width = 130, .height = 80,
             .willBeRemoved = true, .objText = ""},
            areaAt(kParkDogArea, {.objText = "dog_16", .objInteractionText = "dogText_16"}),
            areaAt(kParkCandystoreArea,
                   {.objText = "candySellerSplash_16", .objInteractionText = "candySellerSplashText_16"}),
            areaAt(kParkOldmanArea, {.objText = "oldGuy_16", .objInteractionText = "oldGuyText_16",
                                     .objPopupText = {"oldmanPopupText1_16", "oldmanPopupText2_16"}}),
            areaAt(kParkSlideArea, {.objText = "slide_16", .objInteractionText = "slideText_16",
                                    .objPopupText = {"childPopupText1_16", "childPopupText2_16"}}),
            areaAt(kParkSeesawArea, {.objText = "seesaw_16", .objInteractionText = "seesawText_16"}),
            {.key = "backyardArea", .src = "images/levels/level16/spots/backyardArea.png", .width = 172,
             .height = 88, .x = 530, .y = 396, .isKey = true, .toLevel = 17},
        },
    });
}

const SetupRegistration kRegistration{levelUnitName(16), level16Setup};

}  // namespace game::setup
