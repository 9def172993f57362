// Level 15's record: the frozen lake against the clock. A message in a bottle lies either
// in the sedges (picture 1) or in the closet on the boat (picture 2); reading it wakes the
// dog's active area, which leads on. Centres are in the 1280 by 800 layout; the closet's
// and the bottle's count from their popup picture's top-left corner. Every object lies
// inside its picture (room objects inside the room, popup objects inside their popup) where
// the story puts it. The area `letter`, which the scene leaves unused, covers the middle of
// the letter close-up as it is shown centred on the screen.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level15Setup() {
    return {
        .level = 15,
        .music = "soundFiles/act3.mp3",
        .backgrounds = {{"scene1", "images/levels/level15/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level15/popupBackgrounds/boat.jpg"},
                             {"popup2", "images/levels/level15/popupBackgrounds/boatcloset.jpg"},
                             {"popup3", "images/levels/level15/popupBackgrounds/bush.jpg"},
                             {"popup4", "images/levels/level15/popupBackgrounds/letter.jpg"}},
        .objects = {
            {.key = "dogArea", .isArea = true, .width = 107, .height = 80, .x = 322, .y = 466,
             .objText = "dog_15", .objInteractionText = "dogText_15", .objSound = "soundFiles/14.mp3"},
            {.key = "bushArea", .isArea = true, .width = 482, .height = 269, .x = 950, .y = 640,
             .objText = "sedges_15", .objInteractionText = "sedgesText_15"},
            {.key = "boatArea", .isArea = true, .width = 481, .height = 110, .x = 244, .y = 656,
             .objText = "boat_15", .objInteractionText = "boatText_15"},
            {.key = "frozenLakeArea", .isArea = true, .width = 338, .height = 295, .x = 610, .y = 550,
             .objText = "frozenLake_15", .objInteractionText = "frozenLakeText_15"},
            {.key = "purpleSkyArea", .isArea = true, .width = 430, .height = 149, .x = 218, .y = 115,
             .objText = "sky_15", .objInteractionText = "skyText_15"},
            {.key = "closetArea", .isArea = true, .width = 150, .height = 150, .x = 160, .y = 220,
             .objText = "boatSplash_15", .objInteractionText = "boatSplashText_15"},
            {.key = "bottle",
             .src1 = "images/levels/level15/bottleBush.png",
             .src2 = "images/levels/level15/bottleCloset.png",
             .width1 = 116, .height1 = 133, .width2 = 152, .height2 = 200,
             .x1 = 390, .x2 = 400, .y1 = 390, .y2 = 400,
             .isPopupObject = true, .activatesDoor = true,
             .objText = "messageInBottle_15", .objInteractionText = "messageInBottleText_15"},
            {.key = "dogAreaActive", .isArea = true, .width = 107, .height = 80, .x = 322, .y = 466,
             .isKey = true, .toLevel = 16},
            {.key = "letter", .isArea = true, .width = 400, .height = 400, .x = 640, .y = 400},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(15), level15Setup};

}  // namespace game::setup
