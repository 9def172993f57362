// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 24's record. The boathouse by the water: long tools, the kite and the paddle hang on
// the wall, small things stand on the shelf and the window sill (the pigeon and the butterfly
// at the window), the animals, toys and pails are on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level24Setup() {
    return {
        .background = "images/levels/level24/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 31,
        .timeRequired = "03:00",
        .coinReward = 550,
        .objects = {
            {.id = "Ladder", .x = 1041, .y = 181, .width = 54, .height = 154, .canBeFound = true},
            {.id = "Kite", .x = 150, .y = 196, .width = 69, .height = 84, .canBeFound = true},
            {.id = "FlexiblePipe", .x = 1240, .y = 211, .width = 77, .height = 54, .canBeFound = true},
            {.id = "Cat", .x = 1193, .y = 543, .width = 69, .height = 61, .canBeFound = true},
            {.id = "Pigeon", .x = 250, .y = 418, .width = 58, .height = 49, .canBeFound = true},
            {.id = "PaperPlane", .x = 121, .y = 498, .width = 61, .height = 31, .canBeFound = true},
            {.id = "Flipper", .x = 728, .y = 555, .width = 38, .height = 77, .canBeFound = true},
            {.id = "SwissArmyKnife", .x = 49, .y = 373, .width = 49, .height = 23, .canBeFound = true},
            {.id = "RubicCube", .x = 638, .y = 399, .width = 38, .height = 38, .canBeFound = true},
            {.id = "Bucket", .x = 98, .y = 620, .width = 64, .height = 69, .canBeFound = true},
            {.id = "Pitchfork", .x = 509, .y = 222, .width = 31, .height = 115, .canBeFound = true},
            {.id = "Shovel", .x = 754, .y = 69, .width = 31, .height = 100, .canBeFound = true},
            {.id = "Anchor", .x = 831, .y = 228, .width = 61, .height = 74, .canBeFound = true},
            {.id = "SeaStar", .x = 221, .y = 600, .width = 49, .height = 49, .canBeFound = true},
            {.id = "Key", .x = 1066, .y = 345, .width = 18, .height = 46, .canBeFound = true},
            {.id = "BeachBall", .x = 342, .y = 633, .width = 54, .height = 54, .canBeFound = true},
            {.id = "SwimmingGoggle", .x = 1064, .y = 456, .width = 61, .height = 26, .canBeFound = true},
            {.id = "Dog", .x = 936, .y = 633, .width = 77, .height = 61, .canBeFound = true},
            {.id = "Pillows", .x = 522, .y = 637, .width = 92, .height = 54, .canBeFound = true},
            {.id = "Axe", .x = 381, .y = 92, .width = 54, .height = 77, .canBeFound = true},
            {.id = "TennisBall", .x = 727, .y = 306, .width = 28, .height = 28, .canBeFound = true},
            {.id = "Paddle", .x = 66, .y = 55, .width = 123, .height = 23, .canBeFound = true},
            {.id = "Violin", .x = 623, .y = 225, .width = 43, .height = 115, .canBeFound = true},
            {.id = "Adze", .x = 1236, .y = 59, .width = 69, .height = 54, .canBeFound = true},
            {.id = "HockeyStick", .x = 270, .y = 170, .width = 38, .height = 107, .canBeFound = true},
            {.id = "Wine", .x = 387, .y = 356, .width = 23, .height = 77, .canBeFound = true},
            {.id = "Cactus", .x = 511, .y = 428, .width = 38, .height = 64, .canBeFound = true},
            {.id = "Plunger", .x = 1062, .y = 603, .width = 31, .height = 84, .canBeFound = true},
            {.id = "Butterfly", .x = 748, .y = 406, .width = 46, .height = 38, .canBeFound = true},
            {.id = "Flashlight", .x = 1226, .y = 397, .width = 23, .height = 69, .canBeFound = true},
            {.id = "GlassBowl", .x = 931, .y = 413, .width = 61, .height = 46, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(24), level24Setup};

}  // namespace game::setup
