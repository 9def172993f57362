// Level 20's record: the room with the ceiling, the clue letter and the mechanism. The key
// lies in the mechanism's close-up; dropped on the chest it opens the way to a hidden-object
// level by itself. Centres are in the 1280 by 800 layout, the key's counted from the
// mechanism popup's top-left corner; every object lies inside its picture (room objects
// inside the room, popup objects inside their popup) where the story puts it. The room, the
// close-ups and the areas are the study's, which level 22 visits too (sharedRooms.cpp).
#include "game/setup/levelSetup.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level20Setup() {
    const StudyVisit visit = {
        .mechanism = {.objText = "mechanismSplash_20",
                      .objInteractionText = "mechanismSplashText_20",
                      .objSound = "soundFiles/06.mp3"},
        .chestSound = "soundFiles/08.mp3",
    };
    return visitTo(study(visit), {
        .level = 20,
        .music = "soundFiles/act3.mp3",
        .objects = {
            {.key = "key", .isAnimated = true, .x = 56, .y = 54, .isPopupObject = true, .isKey = true,
             .toLevel = 21, .toHiddenObjectsLevel = true, .activatesDoor = true,
             .objText = "key_20", .objInteractionText = "keyText_20", .objSound = "soundFiles/15.mp3"},
        },
    });
}

const SetupRegistration kRegistration{levelUnitName(20), level20Setup};

}  // namespace game::setup
