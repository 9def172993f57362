// Level 22's record: a short visit to the room of level 20, whose room and close-ups it
// shows; touching the mechanism leads on. Centres are in the 1280 by 800 layout; every
// area lies inside the room where the story puts it.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level22Setup() {
    return {
        .level = 22,
        .music = "soundFiles/act3.mp3",
        .backgrounds = {{"scene1", "images/levels/level20/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level20/popupBackgrounds/ceiling24.jpg"},
                             {"popup2", "images/levels/level20/popupBackgrounds/clueletter24.jpg"},
                             {"popup3", "images/levels/level20/popupBackgrounds/mechanism24.jpg"}},
        .objects = {
            {.key = "ceilingArea", .isArea = true, .width = 1145, .height = 310, .x = 620, .y = 160,
             .objText = "ceilingSplash_20", .objInteractionText = "ceilingSplashText_20"},
            {.key = "mechanismArea", .isArea = true, .width = 385, .height = 130, .x = 560, .y = 600,
             .isKey = true, .toLevel = 23},
            {.key = "letterArea", .isArea = true, .width = 77, .height = 97, .x = 530, .y = 735,
             .objText = "letterSplash_20", .objInteractionText = "letterSplashText_20",
             .objSound = "soundFiles/05.mp3"},
            {.key = "chestArea", .isArea = true, .width = 285, .height = 192, .x = 1100, .y = 710,
             .objText = "chest_20", .objInteractionText = "chestText_20", .objSound = "soundFiles/07.mp3"},
            {.key = "wardrobeArea", .isArea = true, .width = 218, .height = 419, .x = 115, .y = 580,
             .objText = "wardrobe_20", .objInteractionText = "wardrobeText_20"},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(22), level22Setup};

}  // namespace game::setup
