// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 18's record. The grave dug open in the graveyard: the dead man's clothes, glasses,
// photo and books in the open coffin at the middle, the things he dropped on the earth around
// it.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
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
            {.id = "Lighter", .x = 33, .y = 311, .width = 30, .height = 48, .canBeFound = true},
            {.id = "Scarf", .x = 464, .y = 494, .width = 60, .height = 160, .canBeFound = true},
            {.id = "Cap", .x = 886, .y = 289, .width = 90, .height = 56, .canBeFound = true},
            {.id = "Newspaper", .x = 1216, .y = 55, .width = 110, .height = 80, .canBeFound = true},
            {.id = "Pipe", .x = 655, .y = 202, .width = 80, .height = 40, .canBeFound = true},
            {.id = "Shoes", .x = 675, .y = 47, .width = 110, .height = 60, .canBeFound = true},
            {.id = "EyeGlasses", .x = 612, .y = 567, .width = 80, .height = 30, .canBeFound = true},
            {.id = "Cigarette", .x = 56, .y = 37, .width = 50, .height = 12, .canBeFound = true},
            {.id = "Notebook", .x = 418, .y = 193, .width = 70, .height = 90, .canBeFound = true},
            {.id = "Pen", .x = 1194, .y = 585, .width = 14, .height = 80, .canBeFound = true},
            {.id = "Photo", .x = 672, .y = 399, .width = 70, .height = 90, .canBeFound = true},
            {.id = "Book", .x = 877, .y = 501, .width = 80, .height = 100, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(18), level18Setup};

}  // namespace game::setup
