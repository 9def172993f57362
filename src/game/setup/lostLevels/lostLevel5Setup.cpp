// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 5's record. The hall of the house: curiosities on the upper shelves and the walls
// (the clock, the ship, the globe, the bust, the eye, the parchment and the compass), the rest
// on the floor and the low furniture.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel5Setup() {
    return {
        .background = "images/levels/level2/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 16,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Car", .x = 1146, .y = 411, .width = 52, .height = 40, .canBeFound = true},
            {.id = "Pyramid", .x = 826, .y = 590, .width = 58, .height = 46, .canBeFound = true},
            {.id = "Compass", .x = 898, .y = 140, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Cat", .x = 131, .y = 391, .width = 46, .height = 42, .canBeFound = true},
            {.id = "WalkingStick", .x = 499, .y = 600, .width = 40, .height = 98, .canBeFound = true},
            {.id = "BlueButterfly", .x = 673, .y = 348, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Key", .x = 998, .y = 455, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Ship", .x = 1130, .y = 161, .width = 65, .height = 58, .canBeFound = true},
            {.id = "Sphinx", .x = 1145, .y = 658, .width = 72, .height = 46, .canBeFound = true},
            {.id = "Axe", .x = 161, .y = 589, .width = 46, .height = 65, .canBeFound = true},
            {.id = "CuckooClock", .x = 288, .y = 79, .width = 49, .height = 72, .canBeFound = true},
            {.id = "HourGlass", .x = 438, .y = 371, .width = 40, .height = 52, .canBeFound = true},
            {.id = "Parchment", .x = 512, .y = 131, .width = 46, .height = 58, .canBeFound = true},
            {.id = "Sculpture", .x = 41, .y = 161, .width = 40, .height = 72, .canBeFound = true},
            {.id = "Globe", .x = 748, .y = 57, .width = 52, .height = 62, .canBeFound = true},
            {.id = "Mouse", .x = 326, .y = 609, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Magnifier", .x = 834, .y = 331, .width = 40, .height = 58, .canBeFound = true},
            {.id = "Eye", .x = 288, .y = 272, .width = 40, .height = 40, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(5), lostLevel5Setup};

}  // namespace game::setup
