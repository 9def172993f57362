// Level 4, the hall of level 2 again (its room picture, no close-ups): the ladder, carried in
// the inventory from the start, is propped against the upstairs opening and leads to level 5.
// Objects stand in the 1280 by 800 room. The ladder icon carries no position: it stands at
// the centre until the level puts it into the inventory. The information areas keep their
// "_2" texts from level 2.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level4Setup() {
    return {
        .level = 4,
        .music = "soundFiles/act1.mp3",
        .backgrounds = {{"scene1", "images/levels/level2/background.jpg"}},
        .objects =
            {
                {.key = "ladderIcon", .src = "images/levels/level4/merdivenIcon.png", .width = 130, .height = 80,
                 .willBePlaced = true, .objText = ""},
                {.key = "ladder", .src = "images/levels/level4/merdiven.png", .width = 87, .height = 186, .x = 270,
                 .y = 250, .isKey = true, .toLevel = 5},
                {.key = "ladderArea", .isArea = true, .width = 120, .height = 120, .x = 270, .y = 250,
                 .objText = "ladderText_4", .objInteractionText = "ladderInteractionText_4"},
                {.key = "jewelryArea", .isArea = true, .width = 43, .height = 46, .x = 790, .y = 525,
                 .objText = "jewelryText_2", .objInteractionText = "jewelryInteractionText_2"},

                // Information areas of the hall.
                {.key = "toyhorseArea", .isArea = true, .width = 97, .height = 94, .x = 573, .y = 439,
                 .objText = "toyhorseText_2", .objInteractionText = "toyhorseInteractionText_2"},
                {.key = "medicineboxArea", .isArea = true, .width = 64, .height = 64, .x = 131, .y = 39,
                 .objText = "medicineText_2", .objInteractionText = "medicineInteractionText_2"},
                {.key = "upstairsDoorArea", .isArea = true, .width = 85, .height = 180, .x = 247, .y = 102,
                 .objText = "upstairsDoorText_2", .objInteractionText = "upstairsDoorInteractionText_2"},
                {.key = "portraitArea", .isArea = true, .width = 120, .height = 140, .x = 1188, .y = 289,
                 .objText = "portraitText_2", .objInteractionText = "portraitInteractionText_2"},
                {.key = "balconyArea", .isArea = true, .width = 105, .height = 183, .x = 456, .y = 329,
                 .objText = "balconyText_2", .objInteractionText = "balconyInteractionText_2"},
                {.key = "booksArea", .isArea = true, .width = 253, .height = 160, .x = 788, .y = 320,
                 .objText = "bookText_2", .objInteractionText = "bookInteractionText_2"},
                {.key = "chandelierArea", .isArea = true, .width = 262, .height = 159, .x = 822, .y = 116,
                 .objText = "chandelierText_2", .objInteractionText = "chandelierInteractionText_2"},
                {.key = "stairwayArea", .isArea = true, .width = 207, .height = 137, .x = 114, .y = 385,
                 .objText = "stairwayText_2", .objInteractionText = "stairwayInteractionText_2"},
                {.key = "vaseArea", .isArea = true, .width = 52, .height = 136, .x = 112, .y = 565,
                 .objText = "vaseText_2", .objInteractionText = "vaseInteractionText_2"},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(4), level4Setup};

}  // namespace game::setup
