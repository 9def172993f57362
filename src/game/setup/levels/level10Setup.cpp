// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 10's record. The shed: tools and pictures hang on the wall, the newspaper lies open on
// the table with the map pieces and small things round it, the rest stands on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level10Setup() {
    return {
        .background = "images/levels/level10/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 12,
        .timeRequired = "03:00",
        .coinReward = 550,
        .objects = {
            {.id = "Hammer", .x = 407, .y = 119, .width = 46, .height = 85, .canBeFound = true},
            {.id = "Scythe", .x = 1192, .y = 220, .width = 98, .height = 90, .canBeFound = true},
            {.id = "NeonTester", .x = 293, .y = 410, .width = 40, .height = 74, .canBeFound = true},
            {.id = "Lighthouse", .x = 41, .y = 585, .width = 40, .height = 107, .canBeFound = true},
            {.id = "Dragon", .x = 138, .y = 91, .width = 90, .height = 74, .canBeFound = true},
            {.id = "Sun", .x = 722, .y = 57, .width = 74, .height = 74, .canBeFound = true},
            {.id = "Newspaper", .x = 512, .y = 385, .width = 709, .height = 746, .canBeFound = true},
            {.id = "RubberDuck", .x = 703, .y = 348, .width = 49, .height = 46, .canBeFound = true},
            {.id = "Knife", .x = 937, .y = 196, .width = 40, .height = 82, .canBeFound = true},
            {.id = "MapPiece2", .x = 898, .y = 332, .width = 52, .height = 40, .canBeFound = true},
            {.id = "MapPiece1", .x = 1020, .y = 382, .width = 57, .height = 40, .canBeFound = true},
            {.id = "BrokenGlasses", .x = 843, .y = 491, .width = 66, .height = 40, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(10), level10Setup};

}  // namespace game::setup
