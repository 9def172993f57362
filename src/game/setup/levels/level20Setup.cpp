// Level 20's record: the room with the ceiling, the clue letter and the mechanism. The key
// lies in the mechanism's close-up; dropped on the chest it opens the way to a hidden-object
// level by itself. Centres are in the 1280 by 800 layout, the key's counted from the
// mechanism popup's top-left corner; every object lies inside its picture (room objects
// inside the room, popup objects inside their popup) where the story puts it.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level20Setup() {
    return {
        .level = 20,
        .music = "soundFiles/act3.mp3",
        .backgrounds = {{"scene1", "images/levels/level20/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level20/popupBackgrounds/ceiling24.jpg"},
                             {"popup2", "images/levels/level20/popupBackgrounds/clueletter24.jpg"},
                             {"popup3", "images/levels/level20/popupBackgrounds/mechanism24.jpg"}},
        .objects = {
            {.key = "key", .isAnimated = true, .x = 56, .y = 54, .isPopupObject = true, .isKey = true,
             .toLevel = 21, .toHiddenObjectsLevel = true, .activatesDoor = true,
             .objText = "key_20", .objInteractionText = "keyText_20", .objSound = "soundFiles/15.mp3"},
            {.key = "ceilingArea", .isArea = true, .width = 1145, .height = 310, .x = 620, .y = 160,
             .objText = "ceilingSplash_20", .objInteractionText = "ceilingSplashText_20"},
            {.key = "mechanismArea", .isArea = true, .width = 385, .height = 130, .x = 560, .y = 600,
             .objText = "mechanismSplash_20", .objInteractionText = "mechanismSplashText_20",
             .objSound = "soundFiles/06.mp3"},
            {.key = "letterArea", .isArea = true, .width = 77, .height = 97, .x = 530, .y = 735,
             .objText = "letterSplash_20", .objInteractionText = "letterSplashText_20",
             .objSound = "soundFiles/05.mp3"},
            {.key = "chestArea", .isArea = true, .width = 285, .height = 192, .x = 1100, .y = 710,
             .objText = "chest_20", .objInteractionText = "chestText_20", .objSound = "soundFiles/08.mp3"},
            {.key = "wardrobeArea", .isArea = true, .width = 218, .height = 419, .x = 115, .y = 580,
             .objText = "wardrobe_20", .objInteractionText = "wardrobeText_20"},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(20), level20Setup};

}  // namespace game::setup
