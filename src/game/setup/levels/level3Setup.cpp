// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 3's record. The storeroom behind the hall, after the spider: tools hang on the wall
// board (the paddle along its top edge), kitchen things lie on the shelf at the left, small
// things on the workbench at the right, with the lighter, found last, on its front edge;
// buckets and bags stand on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level3Setup() {
    return {
        .background = "images/levels/level3/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 15,
        .timeRequired = "03:00",
        .coinReward = 550,
        .specialItem = SpecialItem{.id = "Lighter", .x = 827, .y = 521, .imageWidth = 30, .imageHeight = 48},
        .objects = {
            {.id = "BaseballBat", .x = 289, .y = 209, .width = 114, .height = 189, .canBeFound = true},
            {.id = "Hook", .x = 87, .y = 53, .width = 40, .height = 70, .canBeFound = true},
            {.id = "Corkscrew", .x = 136, .y = 366, .width = 40, .height = 64, .canBeFound = true},
            {.id = "Razorblade", .x = 685, .y = 493, .width = 50, .height = 26, .canBeFound = true},
            {.id = "Paintbucket", .x = 1016, .y = 630, .width = 80, .height = 86, .canBeFound = true},
            {.id = "Brush", .x = 728, .y = 367, .width = 36, .height = 90, .canBeFound = true},
            {.id = "Screwdriver", .x = 13, .y = 52, .width = 24, .height = 96, .canBeFound = true},
            {.id = "CuttingBoard", .x = 157, .y = 459, .width = 110, .height = 70, .canBeFound = true},
            {.id = "BrownBag", .x = 1229, .y = 555, .width = 84, .height = 100, .canBeFound = true},
            {.id = "Pincers", .x = 1128, .y = 234, .width = 44, .height = 96, .canBeFound = true},
            {.id = "Screws", .x = 1249, .y = 409, .width = 48, .height = 36, .canBeFound = true},
            {.id = "Saw", .x = 1026, .y = 36, .width = 150, .height = 56, .canBeFound = true},
            {.id = "Pliers", .x = 637, .y = 122, .width = 40, .height = 100, .canBeFound = true},
            {.id = "Adze", .x = 526, .y = 264, .width = 90, .height = 70, .canBeFound = true},
            {.id = "NeedlePliers", .x = 1050, .y = 224, .width = 36, .height = 104, .canBeFound = true},
            {.id = "DuctTape", .x = 47, .y = 336, .width = 56, .height = 56, .canBeFound = true},
            {.id = "Knife", .x = 306, .y = 407, .width = 26, .height = 100, .canBeFound = true},
            {.id = "Grater", .x = 416, .y = 396, .width = 50, .height = 84, .canBeFound = true},
            {.id = "Bucket", .x = 516, .y = 635, .width = 84, .height = 90, .canBeFound = true},
            {.id = "Basil", .x = 553, .y = 447, .width = 60, .height = 80, .canBeFound = true},
            {.id = "Frame", .x = 941, .y = 258, .width = 96, .height = 80, .canBeFound = true},
            {.id = "Hammer", .x = 1231, .y = 141, .width = 56, .height = 104, .canBeFound = true},
            {.id = "TapeMeasure", .x = 1029, .y = 434, .width = 56, .height = 52, .canBeFound = true},
            {.id = "TennisBall", .x = 165, .y = 635, .width = 36, .height = 36, .canBeFound = true},
            {.id = "Paddle", .x = 332, .y = 21, .width = 297, .height = 38, .canBeFound = true},
            {.id = "AirPump", .x = 342, .y = 566, .width = 50, .height = 120, .canBeFound = true},
            {.id = "CuckooClock", .x = 106, .y = 198, .width = 76, .height = 110, .canBeFound = true},
            {.id = "Boomerang", .x = 515, .y = 137, .width = 96, .height = 56, .canBeFound = true},
            {.id = "Violin", .x = 739, .y = 155, .width = 56, .height = 150, .canBeFound = true},
            {.id = "Bow", .x = 865, .y = 79, .width = 40, .height = 130, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(3), level3Setup};

}  // namespace game::setup
