// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 3's record. The park: butterflies in the air above the bushes, and on the flowers
// and bushes below.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel3Setup() {
    return {
        .background = "images/levels/level16/background.jpg",
        .music = "soundFiles/act5.mp3",
        .noOfObjectsToFind = 11,
        .timeRequired = "03:00",
        .objects = {
            {.id = "CyanButterfly", .x = 637, .y = 274, .width = 42, .height = 42, .canBeFound = true},
            {.id = "PurpleButterfly", .x = 91, .y = 211, .width = 42, .height = 43, .canBeFound = true},
            {.id = "BlueButterfly2", .x = 355, .y = 231, .width = 40, .height = 42, .canBeFound = true},
            {.id = "BlueButterfly", .x = 1190, .y = 460, .width = 42, .height = 43, .canBeFound = true},
            {.id = "PinkButterfly", .x = 669, .y = 39, .width = 40, .height = 40, .canBeFound = true},
            {.id = "GreenButterfly", .x = 685, .y = 575, .width = 40, .height = 43, .canBeFound = true},
            {.id = "OrangeButterfly", .x = 1045, .y = 45, .width = 40, .height = 43, .canBeFound = true},
            {.id = "MagentaButterfly", .x = 935, .y = 377, .width = 42, .height = 40, .canBeFound = true},
            {.id = "RedButterfly", .x = 418, .y = 437, .width = 40, .height = 40, .canBeFound = true},
            {.id = "BrownButterfly", .x = 931, .y = 648, .width = 40, .height = 42, .canBeFound = true},
            {.id = "YellowButterfly", .x = 191, .y = 645, .width = 42, .height = 42, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(3), lostLevel3Setup};

}  // namespace game::setup
