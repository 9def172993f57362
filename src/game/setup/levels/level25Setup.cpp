// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 25's record. The last room before the end: masks, cages and lamps hang high, small
// things lie on the long sideboard across the middle (the key, found last, at its right end),
// heavy things and toys are on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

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
            {.id = "BaseballBall", .x = 137, .y = 636, .width = 36, .height = 36, .canBeFound = true},
            {.id = "Bow", .x = 807, .y = 167, .width = 40, .height = 130, .canBeFound = true},
            {.id = "Broom", .x = 841, .y = 588, .width = 50, .height = 180, .canBeFound = true},
            {.id = "Clock", .x = 424, .y = 132, .width = 64, .height = 64, .canBeFound = true},
            {.id = "Mask", .x = 958, .y = 58, .width = 80, .height = 56, .canBeFound = true},
            {.id = "Belt", .x = 1052, .y = 475, .width = 90, .height = 40, .canBeFound = true},
            {.id = "Perfume", .x = 46, .y = 352, .width = 40, .height = 60, .canBeFound = true},
            {.id = "Adze", .x = 239, .y = 544, .width = 90, .height = 70, .canBeFound = true},
            {.id = "Newspaper", .x = 1234, .y = 321, .width = 90, .height = 70, .canBeFound = true},
            {.id = "Cage", .x = 554, .y = 139, .width = 90, .height = 120, .canBeFound = true},
            {.id = "TeddyBear", .x = 1217, .y = 613, .width = 80, .height = 100, .canBeFound = true},
            {.id = "Gaslight", .x = 298, .y = 74, .width = 50, .height = 100, .canBeFound = true},
            {.id = "Secateur", .x = 340, .y = 356, .width = 50, .height = 84, .canBeFound = true},
            {.id = "Pen", .x = 264, .y = 400, .width = 14, .height = 80, .canBeFound = true},
            {.id = "Sunglasses", .x = 455, .y = 454, .width = 76, .height = 30, .canBeFound = true},
            {.id = "Dumbbell", .x = 627, .y = 662, .width = 90, .height = 40, .canBeFound = true},
            {.id = "Dustpan", .x = 663, .y = 535, .width = 70, .height = 80, .canBeFound = true},
            {.id = "TeaCup", .x = 894, .y = 383, .width = 56, .height = 44, .canBeFound = true},
            {.id = "Ashtray", .x = 1050, .y = 357, .width = 64, .height = 36, .canBeFound = true},
            {.id = "Money", .x = 176, .y = 362, .width = 70, .height = 36, .canBeFound = true},
            {.id = "ToyCar", .x = 1226, .y = 472, .width = 76, .height = 44, .canBeFound = true},
            {.id = "Pipe", .x = 757, .y = 336, .width = 70, .height = 36, .canBeFound = true},
            {.id = "Crown", .x = 135, .y = 212, .width = 76, .height = 56, .canBeFound = true},
            {.id = "CellPhone", .x = 458, .y = 330, .width = 32, .height = 64, .canBeFound = true},
            {.id = "Crowbar", .x = 926, .y = 606, .width = 30, .height = 120, .canBeFound = true},
            {.id = "Waterpump", .x = 468, .y = 627, .width = 90, .height = 110, .canBeFound = true},
            {.id = "Gloves", .x = 1029, .y = 624, .width = 64, .height = 70, .canBeFound = true},
            {.id = "Matchbox", .x = 180, .y = 453, .width = 50, .height = 32, .canBeFound = true},
            {.id = "Glass", .x = 659, .y = 362, .width = 36, .height = 60, .canBeFound = true},
            {.id = "Wallet", .x = 570, .y = 351, .width = 60, .height = 44, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(25), level25Setup};

}  // namespace game::setup
