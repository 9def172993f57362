// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 2's record. The robot's room: the tin soldiers and the fairground toys on the high
// shelves, the toy animals and the car on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel2Setup() {
    return {
        .background = "images/levels/level13/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 17,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Cat", .x = 1042, .y = 458, .width = 34, .height = 31, .canBeFound = true},
            {.id = "Mouse", .x = 1022, .y = 642, .width = 24, .height = 17, .canBeFound = true},
            {.id = "TinColonel", .x = 448, .y = 45, .width = 15, .height = 39, .canBeFound = true},
            {.id = "TinLieutenant", .x = 975, .y = 264, .width = 15, .height = 39, .canBeFound = true},
            {.id = "TinCommander", .x = 1231, .y = 37, .width = 15, .height = 39, .canBeFound = true},
            {.id = "TinSoldier", .x = 621, .y = 40, .width = 15, .height = 39, .canBeFound = true},
            {.id = "TinSergeant", .x = 817, .y = 279, .width = 15, .height = 39, .canBeFound = true},
            {.id = "Car", .x = 27, .y = 338, .width = 39, .height = 21, .canBeFound = true},
            {.id = "Clown", .x = 68, .y = 61, .width = 27, .height = 48, .canBeFound = true},
            {.id = "Wolf", .x = 63, .y = 542, .width = 41, .height = 34, .canBeFound = true},
            {.id = "Lion", .x = 807, .y = 500, .width = 44, .height = 37, .canBeFound = true},
            {.id = "Dragon", .x = 301, .y = 654, .width = 48, .height = 41, .canBeFound = true},
            {.id = "Buffalo", .x = 1240, .y = 586, .width = 44, .height = 34, .canBeFound = true},
            {.id = "Spider", .x = 608, .y = 426, .width = 31, .height = 27, .canBeFound = true},
            {.id = "Snake", .x = 564, .y = 587, .width = 44, .height = 24, .canBeFound = true},
            {.id = "Carousel", .x = 1246, .y = 271, .width = 44, .height = 48, .canBeFound = true},
            {.id = "FerrisWheel", .x = 391, .y = 292, .width = 48, .height = 53, .canBeFound = true},
            {.id = "SolarSystem", .x = 845, .y = 60, .width = 48, .height = 44, .canBeFound = true},
            {.id = "TinOfficer", .x = 651, .y = 228, .width = 15, .height = 39, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(2), lostLevel2Setup};

}  // namespace game::setup
