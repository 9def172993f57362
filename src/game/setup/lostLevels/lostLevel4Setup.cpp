// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 4's record. The globe room: a collector's trophies, weapons, maps and pictures on
// the walls, his gramophone, records, clothes and carvings on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel4Setup() {
    return {
        .background = "images/levels/level8/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 14,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Gramophone", .x = 834, .y = 462, .width = 87, .height = 103, .canBeFound = true},
            {.id = "LP", .x = 1116, .y = 390, .width = 63, .height = 63, .canBeFound = true},
            {.id = "Painting", .x = 186, .y = 50, .width = 95, .height = 79, .canBeFound = true},
            {.id = "Gloves", .x = 645, .y = 403, .width = 51, .height = 55, .canBeFound = true},
            {.id = "TribeMask", .x = 914, .y = 254, .width = 55, .height = 79, .canBeFound = true},
            {.id = "Totem", .x = 477, .y = 525, .width = 40, .height = 127, .canBeFound = true},
            {.id = "Sword", .x = 17, .y = 198, .width = 24, .height = 119, .canBeFound = true},
            {.id = "Shield", .x = 824, .y = 66, .width = 71, .height = 87, .canBeFound = true},
            {.id = "OldMap", .x = 504, .y = 204, .width = 87, .height = 63, .canBeFound = true},
            {.id = "Poster", .x = 1215, .y = 120, .width = 71, .height = 103, .canBeFound = true},
            {.id = "Jug", .x = 282, .y = 522, .width = 48, .height = 71, .canBeFound = true},
            {.id = "Spider", .x = 635, .y = 22, .width = 51, .height = 44, .canBeFound = true},
            {.id = "WolfHead", .x = 263, .y = 291, .width = 71, .height = 71, .canBeFound = true},
            {.id = "Werewolf", .x = 1163, .y = 618, .width = 55, .height = 95, .canBeFound = true},
            {.id = "Jacket", .x = 98, .y = 513, .width = 87, .height = 103, .canBeFound = true},
            {.id = "Butterfly", .x = 739, .y = 230, .width = 48, .height = 40, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(4), lostLevel4Setup};

}  // namespace game::setup
