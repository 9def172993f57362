// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 3's record. The storeroom behind the hall, after the spider: tools hang on the wall
// board (the paddle along its top edge), kitchen things lie on the shelf at the left, small
// things on the workbench at the right, with the lighter, found last, on its front edge;
// buckets and bags stand on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level3Setup() {
    return {
        .background = "images/levels/level3/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 15,
        .timeRequired = "03:00",
        .coinReward = 550,
        .specialItem = SpecialItem{.id = "Lighter", .x = 827, .y = 521, .imageWidth = 40, .imageHeight = 48},
        .objects = {
            {.id = "BaseballBat", .x = 289, .y = 209, .width = 114, .height = 189, .canBeFound = true},
            {.id = "Hook", .x = 1056, .y = 258, .width = 40, .height = 70, .canBeFound = true},
            {.id = "Corkscrew", .x = 122, .y = 350, .width = 40, .height = 64, .canBeFound = true},
            {.id = "Razorblade", .x = 1029, .y = 442, .width = 50, .height = 40, .canBeFound = true},
            {.id = "Paintbucket", .x = 996, .y = 628, .width = 80, .height = 86, .canBeFound = true},
            {.id = "Brush", .x = 697, .y = 452, .width = 40, .height = 90, .canBeFound = true},
            {.id = "Screwdriver", .x = 654, .y = 232, .width = 40, .height = 96, .canBeFound = true},
            {.id = "CuttingBoard", .x = 173, .y = 459, .width = 110, .height = 70, .canBeFound = true},
            {.id = "BrownBag", .x = 1192, .y = 624, .width = 84, .height = 100, .canBeFound = true},
            {.id = "Pincers", .x = 1217, .y = 66, .width = 44, .height = 96, .canBeFound = true},
            {.id = "Screws", .x = 846, .y = 397, .width = 48, .height = 40, .canBeFound = true},
            {.id = "Saw", .x = 1042, .y = 52, .width = 150, .height = 56, .canBeFound = true},
            {.id = "Pliers", .x = 866, .y = 71, .width = 40, .height = 100, .canBeFound = true},
            {.id = "Adze", .x = 85, .y = 256, .width = 90, .height = 70, .canBeFound = true},
            {.id = "NeedlePliers", .x = 40, .y = 100, .width = 40, .height = 104, .canBeFound = true},
            {.id = "DuctTape", .x = 459, .y = 380, .width = 56, .height = 56, .canBeFound = true},
            {.id = "Knife", .x = 53, .y = 406, .width = 40, .height = 100, .canBeFound = true},
            {.id = "Grater", .x = 351, .y = 395, .width = 50, .height = 84, .canBeFound = true},
            {.id = "Bucket", .x = 539, .y = 622, .width = 84, .height = 90, .canBeFound = true},
            {.id = "Basil", .x = 560, .y = 436, .width = 60, .height = 80, .canBeFound = true},
            {.id = "Frame", .x = 540, .y = 222, .width = 96, .height = 80, .canBeFound = true},
            {.id = "Hammer", .x = 960, .y = 236, .width = 56, .height = 104, .canBeFound = true},
            {.id = "TapeMeasure", .x = 1192, .y = 435, .width = 56, .height = 52, .canBeFound = true},
            {.id = "TennisBall", .x = 87, .y = 633, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Paddle", .x = 332, .y = 21, .width = 297, .height = 38, .canBeFound = true},
            {.id = "AirPump", .x = 363, .y = 546, .width = 50, .height = 120, .canBeFound = true},
            {.id = "CuckooClock", .x = 1158, .y = 241, .width = 76, .height = 110, .canBeFound = true},
            {.id = "Boomerang", .x = 618, .y = 81, .width = 96, .height = 56, .canBeFound = true},
            {.id = "Violin", .x = 754, .y = 183, .width = 56, .height = 150, .canBeFound = true},
            {.id = "Bow", .x = 417, .y = 157, .width = 40, .height = 130, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(3), level3Setup};

}  // namespace game::setup
