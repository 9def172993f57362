// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Lost level 4's record. The globe room: a collector's trophies, weapons, maps and pictures on
// the walls, his gramophone, records, clothes and carvings on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup lostLevel4Setup() {
    return {
        .background = "images/levels/level8/background.jpg",
        .music = "soundFiles/backyard.mp3",
        .noOfObjectsToFind = 14,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Gramophone", .x = 848, .y = 460, .width = 84, .height = 99, .canBeFound = true},
            {.id = "LP", .x = 1131, .y = 389, .width = 61, .height = 61, .canBeFound = true},
            {.id = "Painting", .x = 110, .y = 57, .width = 92, .height = 76, .canBeFound = true},
            {.id = "Gloves", .x = 1022, .y = 568, .width = 49, .height = 54, .canBeFound = true},
            {.id = "TribeMask", .x = 1200, .y = 209, .width = 54, .height = 76, .canBeFound = true},
            {.id = "Totem", .x = 1244, .y = 604, .width = 40, .height = 122, .canBeFound = true},
            {.id = "Sword", .x = 383, .y = 224, .width = 40, .height = 115, .canBeFound = true},
            {.id = "Shield", .x = 573, .y = 78, .width = 69, .height = 84, .canBeFound = true},
            {.id = "OldMap", .x = 193, .y = 274, .width = 84, .height = 61, .canBeFound = true},
            {.id = "Poster", .x = 1029, .y = 72, .width = 69, .height = 99, .canBeFound = true},
            {.id = "Jug", .x = 673, .y = 541, .width = 46, .height = 69, .canBeFound = true},
            {.id = "Spider", .x = 633, .y = 278, .width = 49, .height = 43, .canBeFound = true},
            {.id = "WolfHead", .x = 801, .y = 188, .width = 69, .height = 69, .canBeFound = true},
            {.id = "Werewolf", .x = 481, .y = 625, .width = 54, .height = 92, .canBeFound = true},
            {.id = "Jacket", .x = 112, .y = 511, .width = 84, .height = 99, .canBeFound = true},
            {.id = "Butterfly", .x = 989, .y = 301, .width = 46, .height = 40, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{lostLevelUnitName(4), lostLevel4Setup};

}  // namespace game::setup
