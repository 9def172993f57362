// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 1's record. The backyard with the grave: the bird cage hangs from the tree and an
// arrow sticks in its trunk, a hunter's kit leans on the fence across the middle, the digging
// tools, the snake and the rose lie in the grass.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel1Setup() {
    return {
        .background = "images/levels/level7/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 13,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Shovel", .x = 975, .y = 602, .width = 40, .height = 130, .canBeFound = true},
            {.id = "Axe", .x = 43, .y = 621, .width = 70, .height = 100, .canBeFound = true},
            {.id = "OilLamp", .x = 109, .y = 309, .width = 50, .height = 90, .canBeFound = true},
            {.id = "Snake", .x = 535, .y = 646, .width = 110, .height = 60, .canBeFound = true},
            {.id = "Rifle", .x = 1261, .y = 392, .width = 30, .height = 180, .canBeFound = true},
            {.id = "LeatherFlask", .x = 299, .y = 311, .width = 50, .height = 76, .canBeFound = true},
            {.id = "Arrow", .x = 1256, .y = 67, .width = 20, .height = 120, .canBeFound = true},
            {.id = "BirdCage", .x = 806, .y = 187, .width = 80, .height = 110, .canBeFound = true},
            {.id = "Binoculars", .x = 801, .y = 461, .width = 70, .height = 50, .canBeFound = true},
            {.id = "Gun", .x = 1022, .y = 323, .width = 80, .height = 50, .canBeFound = true},
            {.id = "SilverBullets", .x = 1211, .y = 661, .width = 50, .height = 40, .canBeFound = true},
            {.id = "Helmet", .x = 477, .y = 327, .width = 80, .height = 60, .canBeFound = true},
            {.id = "Rose", .x = 209, .y = 613, .width = 30, .height = 90, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(1), lostLevel1Setup};

}  // namespace game::setup
