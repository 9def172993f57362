// Level 14's record: the ruby socket against the clock. The ruby icon waits in the
// inventory from the start; set into the socket area it becomes the placed ruby, which
// leads on. Centres are in the 1280 by 800 layout; every object lies inside the room where
// the story puts it. The icon carries no position: it stands at the centre until the scene
// puts it into the inventory. The socket shows by a picture of its own, which makes way for
// the placed ruby.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level14Setup() {
    return {
        .level = 14,
        .music = "soundFiles/backyard.mp3",
        .backgrounds = {{"scene1", "images/levels/level14/background.jpg"}},
        .objects = {
            {.key = "rubyIcon", .src = "images/levels/level14/rubyIcon.png", .width = 130, .height = 80,
             .willBePlaced = true, .objText = "rubyWrong", .objInteractionText = "rubyWrongText"},
            {.key = "rubyPlaced", .src = "images/levels/level14/rubyPlaced.png", .width = 130, .height = 80,
             .x = 427, .y = 331, .isKey = true, .toLevel = 15},
            {.key = "rubyArea", .src = "images/levels/level14/spots/rubyArea.png",
             .width = 47, .height = 38, .x = 427, .y = 331},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(14), level14Setup};

}  // namespace game::setup
