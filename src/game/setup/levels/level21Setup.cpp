// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 21's record. The chest opened in the room above: shapes pressed into the inside of its
// lid at the top, shapes loose in its tray below.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level21Setup() {
    return {
        .background = "images/levels/level21/background.jpg",
        .music = "soundFiles/act3.mp3",
        .noOfObjectsToFind = 11,
        .timeRequired = "03:00",
        .coinReward = 550,
        .objects = {
            {.id = "Smiley", .x = 165, .y = 270, .width = 80, .height = 80, .canBeFound = true},
            {.id = "Circle", .x = 1007, .y = 81, .width = 80, .height = 80, .canBeFound = true},
            {.id = "Spider", .x = 715, .y = 595, .width = 90, .height = 80, .canBeFound = true},
            {.id = "SeaHorse", .x = 923, .y = 504, .width = 50, .height = 100, .canBeFound = true},
            {.id = "Star", .x = 147, .y = 92, .width = 90, .height = 86, .canBeFound = true},
            {.id = "Sun", .x = 796, .y = 79, .width = 96, .height = 96, .canBeFound = true},
            {.id = "GingerbreadMan", .x = 1086, .y = 583, .width = 76, .height = 96, .canBeFound = true},
            {.id = "Hexagon", .x = 477, .y = 233, .width = 90, .height = 80, .canBeFound = true},
            {.id = "Triangle", .x = 1028, .y = 261, .width = 90, .height = 80, .canBeFound = true},
            {.id = "Cross", .x = 430, .y = 597, .width = 70, .height = 90, .canBeFound = true},
            {.id = "Dog", .x = 154, .y = 557, .width = 100, .height = 80, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(21), level21Setup};

}  // namespace game::setup
