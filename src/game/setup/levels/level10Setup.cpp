// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 10's record. The shed: tools and pictures hang on the wall, the newspaper lies open on
// the table with the map pieces and small things round it, the rest stands on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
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
            {.id = "Hammer", .x = 422, .y = 84, .width = 52, .height = 96, .canBeFound = true},
            {.id = "Scythe", .x = 1210, .y = 76, .width = 111, .height = 102, .canBeFound = true},
            {.id = "NeonTester", .x = 673, .y = 396, .width = 19, .height = 83, .canBeFound = true},
            {.id = "Lighthouse", .x = 1118, .y = 589, .width = 41, .height = 121, .canBeFound = true},
            {.id = "Dragon", .x = 128, .y = 80, .width = 102, .height = 83, .canBeFound = true},
            {.id = "Sun", .x = 711, .y = 46, .width = 83, .height = 83, .canBeFound = true},
            {.id = "Newspaper", .x = 512, .y = 385, .width = 709, .height = 746, .canBeFound = true},
            {.id = "RubberDuck", .x = 837, .y = 442, .width = 56, .height = 52, .canBeFound = true},
            {.id = "Knife", .x = 918, .y = 82, .width = 24, .height = 93, .canBeFound = true},
            {.id = "MapPiece2", .x = 230, .y = 343, .width = 59, .height = 41, .canBeFound = true},
            {.id = "MapPiece1", .x = 998, .y = 339, .width = 65, .height = 37, .canBeFound = true},
            {.id = "BrokenGlasses", .x = 342, .y = 498, .width = 74, .height = 30, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(10), level10Setup};

}  // namespace game::setup
