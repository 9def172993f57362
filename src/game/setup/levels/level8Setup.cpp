// Level 8, a single gesture: the globe opens a close-up that stays, and the level moves on
// to the hidden-object level 9 by itself, so no object carries a key. The globe stands in
// the 1280 by 800 room.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level8Setup() {
    return {
        .level = 8,
        .music = "soundFiles/backyard.mp3",
        .backgrounds = {{"scene1", "images/levels/level8/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level8/popupBackgrounds/globeSplash.jpg", 826, 545}},
        .objects =
            {
                {.key = "kure", .src = "images/levels/level8/kure.png", .width = 78, .height = 126, .x = 325,
                 .y = 552, .objText = "kure_8", .objInteractionText = "kureInteraction_8"},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(8), level8Setup};

}  // namespace game::setup
