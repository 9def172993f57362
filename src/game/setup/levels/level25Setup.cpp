// Level 25's record. The last room before the end: masks, cages and lamps hang high, small
// things lie on the long sideboard across the middle (the key, found last, at its right end),
// heavy things and toys are on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. Written by tools/sheetPacking/packHiddenObjectSheets.py
// together with the level's object sheet.
#include "game/setup/levels/levels.hpp"

namespace game::setup {

HiddenObjectSetup level25Setup() {
    return {
        .background = "images/levels/level25/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 33,
        .timeRequired = "03:00",
        .coinReward = 550,
        .specialItem = SpecialItem{.id = "Key", .x = 988, .y = 268, .imageWidth = 11, .imageHeight = 32,
                                   .src = "images/levels/level25/key.png"},
        .objects = {
            {.id = "Guitar", .x = 45, .y = 569, .width = 70, .height = 170, .canBeFound = true},
            {.id = "Towel", .x = 84, .y = 60, .width = 70, .height = 110, .canBeFound = true},
            {.id = "Baloon", .x = 1184, .y = 87, .width = 60, .height = 100, .canBeFound = true},
            {.id = "BaseballBall", .x = 353, .y = 550, .width = 36, .height = 36, .canBeFound = true},
            {.id = "Bow", .x = 251, .y = 186, .width = 64, .height = 40, .canBeFound = true},
            {.id = "Broom", .x = 841, .y = 588, .width = 50, .height = 180, .canBeFound = true},
            {.id = "Clock", .x = 38, .y = 218, .width = 64, .height = 64, .canBeFound = true},
            {.id = "Mask", .x = 326, .y = 55, .width = 80, .height = 56, .canBeFound = true},
            {.id = "Belt", .x = 446, .y = 472, .width = 90, .height = 40, .canBeFound = true},
            {.id = "Perfume", .x = 756, .y = 373, .width = 40, .height = 60, .canBeFound = true},
            {.id = "Adze", .x = 239, .y = 544, .width = 90, .height = 70, .canBeFound = true},
            {.id = "Newspaper", .x = 1234, .y = 321, .width = 90, .height = 70, .canBeFound = true},
            {.id = "Cage", .x = 554, .y = 139, .width = 90, .height = 120, .canBeFound = true},
            {.id = "TeddyBear", .x = 1217, .y = 613, .width = 80, .height = 100, .canBeFound = true},
            {.id = "Gaslight", .x = 790, .y = 78, .width = 50, .height = 100, .canBeFound = true},
            {.id = "Secateur", .x = 323, .y = 306, .width = 50, .height = 84, .canBeFound = true},
            {.id = "Pen", .x = 396, .y = 347, .width = 14, .height = 80, .canBeFound = true},
            {.id = "Sunglasses", .x = 191, .y = 410, .width = 76, .height = 30, .canBeFound = true},
            {.id = "Dumbbell", .x = 295, .y = 655, .width = 90, .height = 40, .canBeFound = true},
            {.id = "Dustpan", .x = 663, .y = 535, .width = 70, .height = 80, .canBeFound = true},
            {.id = "TeaCup", .x = 174, .y = 306, .width = 56, .height = 44, .canBeFound = true},
            {.id = "Ashtray", .x = 40, .y = 329, .width = 64, .height = 36, .canBeFound = true},
            {.id = "Money", .x = 484, .y = 360, .width = 70, .height = 36, .canBeFound = true},
            {.id = "ToyCar", .x = 627, .y = 661, .width = 76, .height = 44, .canBeFound = true},
            {.id = "Pipe", .x = 901, .y = 379, .width = 70, .height = 36, .canBeFound = true},
            {.id = "Crown", .x = 954, .y = 35, .width = 76, .height = 56, .canBeFound = true},
            {.id = "CellPhone", .x = 906, .y = 282, .width = 32, .height = 64, .canBeFound = true},
            {.id = "Crowbar", .x = 1109, .y = 594, .width = 30, .height = 120, .canBeFound = true},
            {.id = "Waterpump", .x = 468, .y = 627, .width = 90, .height = 110, .canBeFound = true},
            {.id = "Gloves", .x = 1008, .y = 525, .width = 64, .height = 70, .canBeFound = true},
            {.id = "Matchbox", .x = 82, .y = 418, .width = 50, .height = 32, .canBeFound = true},
            {.id = "Glass", .x = 1087, .y = 359, .width = 36, .height = 60, .canBeFound = true},
            {.id = "Wallet", .x = 624, .y = 368, .width = 60, .height = 44, .canBeFound = true},
        },
    };
}

}  // namespace game::setup
