// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 2's record. The robot's room: the tin soldiers and the fairground toys on the high
// shelves, the toy animals and the car on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel2Setup() {
    return {
        .background = "images/levels/level13/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 17,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Cat", .x = 1208, .y = 360, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Mouse", .x = 794, .y = 575, .width = 40, .height = 40, .canBeFound = true},
            {.id = "TinColonel", .x = 641, .y = 276, .width = 40, .height = 40, .canBeFound = true},
            {.id = "TinLieutenant", .x = 729, .y = 72, .width = 40, .height = 40, .canBeFound = true},
            {.id = "TinCommander", .x = 562, .y = 97, .width = 40, .height = 40, .canBeFound = true},
            {.id = "TinSoldier", .x = 1216, .y = 229, .width = 40, .height = 40, .canBeFound = true},
            {.id = "TinSergeant", .x = 1039, .y = 272, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Car", .x = 186, .y = 545, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Clown", .x = 923, .y = 86, .width = 40, .height = 41, .canBeFound = true},
            {.id = "Wolf", .x = 613, .y = 444, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Lion", .x = 876, .y = 363, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Dragon", .x = 1114, .y = 647, .width = 41, .height = 40, .canBeFound = true},
            {.id = "Buffalo", .x = 598, .y = 598, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Spider", .x = 372, .y = 660, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Snake", .x = 407, .y = 441, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Carousel", .x = 1214, .y = 92, .width = 40, .height = 41, .canBeFound = true},
            {.id = "FerrisWheel", .x = 404, .y = 183, .width = 41, .height = 45, .canBeFound = true},
            {.id = "SolarSystem", .x = 140, .y = 250, .width = 41, .height = 40, .canBeFound = true},
            {.id = "TinOfficer", .x = 99, .y = 91, .width = 40, .height = 40, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(2), lostLevel2Setup};

}  // namespace game::setup
