// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 1's record. The backyard with the grave: the bird cage hangs from the tree and an
// arrow sticks in its trunk, a hunter's kit leans on the fence across the middle, the digging
// tools, the snake and the rose lie in the grass.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel1Setup() {
    return {
        .background = "images/levels/level7/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 13,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Shovel", .x = 387, .y = 563, .width = 40, .height = 130, .canBeFound = true},
            {.id = "Axe", .x = 703, .y = 629, .width = 70, .height = 100, .canBeFound = true},
            {.id = "OilLamp", .x = 1022, .y = 422, .width = 50, .height = 90, .canBeFound = true},
            {.id = "Snake", .x = 1148, .y = 631, .width = 110, .height = 60, .canBeFound = true},
            {.id = "Rifle", .x = 44, .y = 405, .width = 40, .height = 180, .canBeFound = true},
            {.id = "LeatherFlask", .x = 795, .y = 437, .width = 50, .height = 76, .canBeFound = true},
            {.id = "Arrow", .x = 1173, .y = 168, .width = 40, .height = 120, .canBeFound = true},
            {.id = "BirdCage", .x = 822, .y = 203, .width = 80, .height = 110, .canBeFound = true},
            {.id = "Binoculars", .x = 1204, .y = 399, .width = 70, .height = 50, .canBeFound = true},
            {.id = "Gun", .x = 586, .y = 399, .width = 80, .height = 50, .canBeFound = true},
            {.id = "SilverBullets", .x = 79, .y = 635, .width = 50, .height = 40, .canBeFound = true},
            {.id = "Helmet", .x = 277, .y = 291, .width = 80, .height = 60, .canBeFound = true},
            {.id = "Rose", .x = 229, .y = 572, .width = 40, .height = 90, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(1), lostLevel1Setup};

}  // namespace game::setup
