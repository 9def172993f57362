// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 3's record. The park: butterflies in the air above the bushes, and on the flowers
// and bushes below.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel3Setup() {
    return {
        .background = "images/levels/level16/background.jpg",
        .music = "soundFiles/act5.mp3",
        .noOfObjectsToFind = 11,
        .timeRequired = "03:00",
        .objects = {
            {.id = "CyanButterfly", .x = 1213, .y = 71, .width = 34, .height = 34, .canBeFound = true},
            {.id = "PurpleButterfly", .x = 59, .y = 209, .width = 34, .height = 36, .canBeFound = true},
            {.id = "BlueButterfly2", .x = 317, .y = 24, .width = 32, .height = 34, .canBeFound = true},
            {.id = "BlueButterfly", .x = 1170, .y = 456, .width = 34, .height = 36, .canBeFound = true},
            {.id = "PinkButterfly", .x = 804, .y = 101, .width = 32, .height = 33, .canBeFound = true},
            {.id = "GreenButterfly", .x = 727, .y = 570, .width = 32, .height = 36, .canBeFound = true},
            {.id = "OrangeButterfly", .x = 627, .y = 160, .width = 33, .height = 36, .canBeFound = true},
            {.id = "MagentaButterfly", .x = 374, .y = 392, .width = 34, .height = 33, .canBeFound = true},
            {.id = "RedButterfly", .x = 956, .y = 587, .width = 33, .height = 33, .canBeFound = true},
            {.id = "BrownButterfly", .x = 854, .y = 320, .width = 33, .height = 34, .canBeFound = true},
            {.id = "YellowButterfly", .x = 286, .y = 620, .width = 34, .height = 34, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(3), lostLevel3Setup};

}  // namespace game::setup
