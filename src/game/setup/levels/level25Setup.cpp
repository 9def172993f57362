// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 25's record. The last room before the end: masks, cages and lamps hang high, small
// things lie on the long sideboard across the middle (the key, found last, at its right end),
// heavy things and toys are on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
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
            {.id = "Guitar", .x = 61, .y = 569, .width = 70, .height = 170, .canBeFound = true},
            {.id = "Towel", .x = 98, .y = 88, .width = 70, .height = 110, .canBeFound = true},
            {.id = "Baloon", .x = 764, .y = 142, .width = 60, .height = 100, .canBeFound = true},
            {.id = "BaseballBall", .x = 769, .y = 660, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Bow", .x = 278, .y = 184, .width = 40, .height = 130, .canBeFound = true},
            {.id = "Broom", .x = 857, .y = 588, .width = 50, .height = 180, .canBeFound = true},
            {.id = "Clock", .x = 1088, .y = 156, .width = 64, .height = 64, .canBeFound = true},
            {.id = "Mask", .x = 956, .y = 122, .width = 80, .height = 56, .canBeFound = true},
            {.id = "Belt", .x = 643, .y = 662, .width = 90, .height = 40, .canBeFound = true},
            {.id = "Perfume", .x = 458, .y = 278, .width = 40, .height = 60, .canBeFound = true},
            {.id = "Adze", .x = 255, .y = 544, .width = 90, .height = 70, .canBeFound = true},
            {.id = "Newspaper", .x = 1215, .y = 312, .width = 90, .height = 70, .canBeFound = true},
            {.id = "Cage", .x = 522, .y = 87, .width = 90, .height = 120, .canBeFound = true},
            {.id = "TeddyBear", .x = 1181, .y = 601, .width = 80, .height = 100, .canBeFound = true},
            {.id = "Gaslight", .x = 1204, .y = 80, .width = 50, .height = 100, .canBeFound = true},
            {.id = "Secateur", .x = 571, .y = 322, .width = 50, .height = 84, .canBeFound = true},
            {.id = "Pen", .x = 785, .y = 354, .width = 40, .height = 80, .canBeFound = true},
            {.id = "Sunglasses", .x = 100, .y = 324, .width = 76, .height = 40, .canBeFound = true},
            {.id = "Dumbbell", .x = 994, .y = 491, .width = 90, .height = 40, .canBeFound = true},
            {.id = "Dustpan", .x = 679, .y = 535, .width = 70, .height = 80, .canBeFound = true},
            {.id = "TeaCup", .x = 177, .y = 420, .width = 56, .height = 44, .canBeFound = true},
            {.id = "Ashtray", .x = 685, .y = 320, .width = 64, .height = 40, .canBeFound = true},
            {.id = "Money", .x = 304, .y = 388, .width = 70, .height = 40, .canBeFound = true},
            {.id = "ToyCar", .x = 220, .y = 655, .width = 76, .height = 44, .canBeFound = true},
            {.id = "Pipe", .x = 956, .y = 396, .width = 70, .height = 40, .canBeFound = true},
            {.id = "Crown", .x = 384, .y = 172, .width = 76, .height = 56, .canBeFound = true},
            {.id = "CellPhone", .x = 1097, .y = 295, .width = 40, .height = 64, .canBeFound = true},
            {.id = "Crowbar", .x = 1013, .y = 609, .width = 40, .height = 120, .canBeFound = true},
            {.id = "Waterpump", .x = 484, .y = 549, .width = 90, .height = 110, .canBeFound = true},
            {.id = "Gloves", .x = 365, .y = 644, .width = 64, .height = 70, .canBeFound = true},
            {.id = "Matchbox", .x = 696, .y = 414, .width = 50, .height = 40, .canBeFound = true},
            {.id = "Glass", .x = 1171, .y = 439, .width = 40, .height = 60, .canBeFound = true},
            {.id = "Wallet", .x = 434, .y = 374, .width = 60, .height = 44, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(25), level25Setup};

}  // namespace game::setup
