// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 5's record. The hall of the house: curiosities on the upper shelves and the walls
// (the clock, the ship, the globe, the bust, the eye, the parchment and the compass), the rest
// on the floor and the low furniture.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel5Setup() {
    return {
        .background = "images/levels/level2/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 16,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Car", .x = 119, .y = 385, .width = 54, .height = 29, .canBeFound = true},
            {.id = "Pyramid", .x = 571, .y = 618, .width = 60, .height = 47, .canBeFound = true},
            {.id = "Compass", .x = 263, .y = 107, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Cat", .x = 974, .y = 374, .width = 47, .height = 43, .canBeFound = true},
            {.id = "WalkingStick", .x = 314, .y = 358, .width = 13, .height = 100, .canBeFound = true},
            {.id = "BlueButterfly", .x = 1200, .y = 414, .width = 40, .height = 34, .canBeFound = true},
            {.id = "Key", .x = 382, .y = 579, .width = 16, .height = 40, .canBeFound = true},
            {.id = "Ship", .x = 497, .y = 281, .width = 67, .height = 60, .canBeFound = true},
            {.id = "Sphinx", .x = 1027, .y = 622, .width = 74, .height = 47, .canBeFound = true},
            {.id = "Axe", .x = 226, .y = 624, .width = 47, .height = 67, .canBeFound = true},
            {.id = "CuckooClock", .x = 1107, .y = 153, .width = 51, .height = 74, .canBeFound = true},
            {.id = "HourGlass", .x = 1251, .y = 649, .width = 29, .height = 54, .canBeFound = true},
            {.id = "Parchment", .x = 798, .y = 58, .width = 47, .height = 60, .canBeFound = true},
            {.id = "Sculpture", .x = 724, .y = 271, .width = 34, .height = 74, .canBeFound = true},
            {.id = "Globe", .x = 47, .y = 161, .width = 54, .height = 64, .canBeFound = true},
            {.id = "Mouse", .x = 25, .y = 596, .width = 34, .height = 24, .canBeFound = true},
            {.id = "Magnifier", .x = 798, .y = 597, .width = 34, .height = 60, .canBeFound = true},
            {.id = "Eye", .x = 519, .y = 87, .width = 40, .height = 24, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(5), lostLevel5Setup};

}  // namespace game::setup
