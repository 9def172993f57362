// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 24's record. The boathouse by the water: long tools, the kite and the paddle hang on
// the wall, small things stand on the shelf and the window sill (the pigeon and the butterfly
// at the window), the animals, toys and pails are on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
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
            {.id = "Ladder", .x = 1055, .y = 191, .width = 50, .height = 142, .canBeFound = true},
            {.id = "Kite", .x = 58, .y = 142, .width = 64, .height = 78, .canBeFound = true},
            {.id = "FlexiblePipe", .x = 716, .y = 275, .width = 71, .height = 50, .canBeFound = true},
            {.id = "Cat", .x = 517, .y = 481, .width = 64, .height = 57, .canBeFound = true},
            {.id = "Pigeon", .x = 1045, .y = 390, .width = 54, .height = 46, .canBeFound = true},
            {.id = "PaperPlane", .x = 444, .y = 625, .width = 57, .height = 40, .canBeFound = true},
            {.id = "Flipper", .x = 56, .y = 580, .width = 40, .height = 71, .canBeFound = true},
            {.id = "SwissArmyKnife", .x = 817, .y = 390, .width = 46, .height = 40, .canBeFound = true},
            {.id = "RubicCube", .x = 557, .y = 332, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Bucket", .x = 1221, .y = 605, .width = 60, .height = 64, .canBeFound = true},
            {.id = "Pitchfork", .x = 809, .y = 119, .width = 40, .height = 107, .canBeFound = true},
            {.id = "Shovel", .x = 438, .y = 85, .width = 40, .height = 93, .canBeFound = true},
            {.id = "Anchor", .x = 635, .y = 78, .width = 57, .height = 68, .canBeFound = true},
            {.id = "SeaStar", .x = 611, .y = 631, .width = 46, .height = 46, .canBeFound = true},
            {.id = "Key", .x = 929, .y = 308, .width = 43, .height = 40, .canBeFound = true},
            {.id = "BeachBall", .x = 817, .y = 500, .width = 50, .height = 50, .canBeFound = true},
            {.id = "SwimmingGoggle", .x = 230, .y = 284, .width = 57, .height = 40, .canBeFound = true},
            {.id = "Dog", .x = 245, .y = 653, .width = 71, .height = 57, .canBeFound = true},
            {.id = "Pillows", .x = 799, .y = 659, .width = 86, .height = 50, .canBeFound = true},
            {.id = "Axe", .x = 196, .y = 83, .width = 50, .height = 71, .canBeFound = true},
            {.id = "TennisBall", .x = 939, .y = 446, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Paddle", .x = 560, .y = 235, .width = 114, .height = 40, .canBeFound = true},
            {.id = "Violin", .x = 313, .y = 120, .width = 40, .height = 107, .canBeFound = true},
            {.id = "Adze", .x = 924, .y = 175, .width = 64, .height = 50, .canBeFound = true},
            {.id = "HockeyStick", .x = 1226, .y = 165, .width = 40, .height = 100, .canBeFound = true},
            {.id = "Wine", .x = 309, .y = 408, .width = 40, .height = 71, .canBeFound = true},
            {.id = "Cactus", .x = 671, .y = 422, .width = 40, .height = 60, .canBeFound = true},
            {.id = "Plunger", .x = 1008, .y = 594, .width = 40, .height = 78, .canBeFound = true},
            {.id = "Butterfly", .x = 438, .y = 356, .width = 43, .height = 40, .canBeFound = true},
            {.id = "Flashlight", .x = 95, .y = 353, .width = 40, .height = 64, .canBeFound = true},
            {.id = "GlassBowl", .x = 1220, .y = 357, .width = 57, .height = 43, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(24), level24Setup};

}  // namespace game::setup
