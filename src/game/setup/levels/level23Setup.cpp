// Level 23's record: the symbol puzzle against the clock. Seven symbol icons wait in the
// inventory; three of them fit the marks in the room and become the placed symbols, the
// four decoys aim at the one-unit `dummyArea` in the corner and never fit. Centres are in
// the 1280 by 800 layout; every object lies inside the room where the story puts it. The
// icons carry no position: each stands at the centre until the scene puts it into the
// inventory. Each mark shows by a picture of its own, which makes way for its symbol.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level23Setup() {
    return {
        .level = 23,
        .music = "soundFiles/act1.mp3",
        .backgrounds = {{"scene1", "images/levels/level23/background.jpg"}},
        .objects = {
            {.key = "plusIcon", .src = "images/levels/level23/plussign27-icon.png", .width = 130, .height = 80,
             .willBePlaced = true, .objText = ""},
            {.key = "triangleIcon", .src = "images/levels/level23/triangle27-icon.png", .width = 130,
             .height = 80, .willBePlaced = true, .objText = ""},
            {.key = "starIcon", .src = "images/levels/level23/star27-icon.png", .width = 130, .height = 80,
             .willBePlaced = true, .objText = ""},
            {.key = "circleIcon", .src = "images/levels/level23/circle27-icon.png", .width = 130, .height = 80,
             .willBePlaced = true, .objText = ""},
            {.key = "dogIcon", .src = "images/levels/level23/dogsign27-icon.png", .width = 130, .height = 80,
             .willBePlaced = true, .objText = ""},
            {.key = "hexagonIcon", .src = "images/levels/level23/hexagon27-icon.png", .width = 130, .height = 80,
             .willBePlaced = true, .objText = ""},
            {.key = "seahorseIcon", .src = "images/levels/level23/seahorse27-icon.png", .width = 130,
             .height = 80, .willBePlaced = true, .objText = ""},
            {.key = "plusPlaced", .src = "images/levels/level23/arti.png", .width = 152, .height = 128,
             .x = 560, .y = 592},
            {.key = "trianglePlaced", .src = "images/levels/level23/ucgen.png", .width = 158, .height = 143,
             .x = 847, .y = 502},
            {.key = "starPlaced", .src = "images/levels/level23/yildiz.png", .width = 160, .height = 120,
             .x = 548, .y = 228},
            {.key = "plusArea", .src = "images/levels/level23/spots/plusArea.png",
             .width = 90, .height = 90, .x = 560, .y = 600,
             .objText = "useNotYet", .objInteractionText = "useNotYet"},
            {.key = "triangleArea", .src = "images/levels/level23/spots/triangleArea.png",
             .width = 90, .height = 90, .x = 845, .y = 500,
             .objText = "useNotYet", .objInteractionText = "useNotYet"},
            {.key = "starArea", .src = "images/levels/level23/spots/starArea.png",
             .width = 90, .height = 90, .x = 540, .y = 216,
             .objText = "useNotYet", .objInteractionText = "useNotYet"},
            {.key = "dummyArea", .isArea = true, .width = 1, .height = 1, .x = 2, .y = 2},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(23), level23Setup};

}  // namespace game::setup
