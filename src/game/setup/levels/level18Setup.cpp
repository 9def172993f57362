// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 18's record. The grave dug open in the graveyard: the dead man's clothes, glasses,
// photo and books in the open coffin at the middle, the things he dropped on the earth around
// it.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level18Setup() {
    return {
        .background = "images/levels/level18/background.jpg",
        .music = "soundFiles/act3.mp3",
        .noOfObjectsToFind = 12,
        .timeRequired = "04:00",
        .coinReward = 550,
        .objects = {
            {.id = "Lighter", .x = 341, .y = 102, .width = 40, .height = 48, .canBeFound = true},
            {.id = "Scarf", .x = 464, .y = 494, .width = 60, .height = 160, .canBeFound = true},
            {.id = "Cap", .x = 662, .y = 439, .width = 90, .height = 56, .canBeFound = true},
            {.id = "Newspaper", .x = 1129, .y = 159, .width = 110, .height = 80, .canBeFound = true},
            {.id = "Pipe", .x = 639, .y = 577, .width = 80, .height = 40, .canBeFound = true},
            {.id = "Shoes", .x = 90, .y = 560, .width = 110, .height = 60, .canBeFound = true},
            {.id = "EyeGlasses", .x = 829, .y = 359, .width = 80, .height = 40, .canBeFound = true},
            {.id = "Cigarette", .x = 1132, .y = 535, .width = 50, .height = 40, .canBeFound = true},
            {.id = "Notebook", .x = 829, .y = 206, .width = 70, .height = 90, .canBeFound = true},
            {.id = "Pen", .x = 133, .y = 123, .width = 40, .height = 80, .canBeFound = true},
            {.id = "Photo", .x = 588, .y = 204, .width = 70, .height = 90, .canBeFound = true},
            {.id = "Book", .x = 871, .y = 512, .width = 80, .height = 100, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(18), level18Setup};

}  // namespace game::setup
