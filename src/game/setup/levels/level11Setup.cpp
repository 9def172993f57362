// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 11's record. The nursery of carved figures: the knight, the lion, the wolf and the
// dragon on the high shelves, the big animals and the two map pieces on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level11Setup() {
    return {
        .background = "images/levels/level11/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 9,
        .timeRequired = "03:00",
        .coinReward = 550,
        .objects = {
            {.id = "Knight", .x = 475, .y = 100, .width = 47, .height = 102, .canBeFound = true},
            {.id = "Elephant", .x = 962, .y = 637, .width = 94, .height = 79, .canBeFound = true},
            {.id = "Giraffe", .x = 250, .y = 451, .width = 63, .height = 126, .canBeFound = true},
            {.id = "Lion", .x = 731, .y = 91, .width = 87, .height = 71, .canBeFound = true},
            {.id = "Wolf", .x = 249, .y = 83, .width = 79, .height = 63, .canBeFound = true},
            {.id = "Dragon", .x = 1213, .y = 179, .width = 94, .height = 79, .canBeFound = true},
            {.id = "Crocodile", .x = 617, .y = 470, .width = 118, .height = 40, .canBeFound = true},
            {.id = "MapPiece2", .x = 1226, .y = 590, .width = 50, .height = 40, .canBeFound = true},
            {.id = "MapPiece1", .x = 935, .y = 406, .width = 55, .height = 40, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(11), level11Setup};

}  // namespace game::setup
