// Level 17's record: the graveyard. The shovel dropped on the grave opens it by itself and
// leads on to a hidden-object level. Centres are in the 1280 by 800 layout; every object
// lies inside the room where the story puts it.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level17Setup() {
    return {
        .level = 17,
        .music = "soundFiles/act3.mp3",
        .backgrounds = {{"scene1", "images/levels/level17/background.jpg"}},
        .objects = {
            {.key = "kurek", .isAnimated = true, .x = 888, .y = 704, .isKey = true, .toLevel = 18,
             .toHiddenObjectsLevel = true, .activatesDoor = true,
             .objText = "shovel_17", .objInteractionText = "shovelText_17", .objSound = "soundFiles/28.mp3"},
            {.key = "treeArea", .isArea = true, .width = 150, .height = 150, .x = 184, .y = 325,
             .objText = "tree_17", .objInteractionText = "treeText_17", .objSound = "soundFiles/07.mp3"},
            {.key = "graveAreaClosed", .isArea = true, .width = 329, .height = 200, .x = 670, .y = 681,
             .objText = "grave_17", .objInteractionText = "graveText_17"},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(17), level17Setup};

}  // namespace game::setup
