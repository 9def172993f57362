// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 9's record. The cluttered study that the globe opens into: ornaments, bottles and books
// on the high shelves, papers and small things on the desk across the middle (the first map
// piece among them), tools and heavy things on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. The tool places the objects together with the level's
// object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level9Setup() {
    return {
        .background = "images/levels/level9/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 30,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Werewolf", .x = 33, .y = 197, .width = 52, .height = 89, .canBeFound = true},
            {.id = "Toolkit", .x = 1181, .y = 585, .width = 81, .height = 52, .canBeFound = true},
            {.id = "BlackBottle", .x = 400, .y = 202, .width = 22, .height = 67, .canBeFound = true},
            {.id = "Bow", .x = 947, .y = 326, .width = 30, .height = 96, .canBeFound = true},
            {.id = "Clock", .x = 710, .y = 219, .width = 47, .height = 47, .canBeFound = true},
            {.id = "Key", .x = 1268, .y = 316, .width = 18, .height = 44, .canBeFound = true},
            {.id = "Belt", .x = 407, .y = 512, .width = 67, .height = 30, .canBeFound = true},
            {.id = "Perfume", .x = 418, .y = 65, .width = 30, .height = 44, .canBeFound = true},
            {.id = "Adze", .x = 334, .y = 646, .width = 59, .height = 47, .canBeFound = true},
            {.id = "Newspaper", .x = 398, .y = 373, .width = 67, .height = 52, .canBeFound = true},
            {.id = "Books", .x = 1205, .y = 105, .width = 59, .height = 52, .canBeFound = true},
            {.id = "GasLamp", .x = 533, .y = 40, .width = 37, .height = 74, .canBeFound = true},
            {.id = "Secateur", .x = 565, .y = 535, .width = 37, .height = 62, .canBeFound = true},
            {.id = "Dumbbell", .x = 471, .y = 661, .width = 67, .height = 30, .canBeFound = true},
            {.id = "Dustpan", .x = 52, .y = 558, .width = 52, .height = 59, .canBeFound = true},
            {.id = "Pigeon", .x = 817, .y = 31, .width = 56, .height = 47, .canBeFound = true},
            {.id = "Ashtray", .x = 90, .y = 23, .width = 47, .height = 27, .canBeFound = true},
            {.id = "PaperPlane", .x = 574, .y = 320, .width = 59, .height = 30, .canBeFound = true},
            {.id = "Money", .x = 551, .y = 412, .width = 52, .height = 27, .canBeFound = true},
            {.id = "CardDeck", .x = 1083, .y = 316, .width = 37, .height = 47, .canBeFound = true},
            {.id = "Calculator", .x = 1189, .y = 337, .width = 37, .height = 52, .canBeFound = true},
            {.id = "ToyCar", .x = 195, .y = 400, .width = 56, .height = 33, .canBeFound = true},
            {.id = "Quill", .x = 296, .y = 319, .width = 22, .height = 67, .canBeFound = true},
            {.id = "HandPrint", .x = 816, .y = 376, .width = 37, .height = 44, .canBeFound = true},
            {.id = "Pipe", .x = 1059, .y = 443, .width = 52, .height = 27, .canBeFound = true},
            {.id = "Crown", .x = 989, .y = 63, .width = 56, .height = 41, .canBeFound = true},
            {.id = "CellPhone", .x = 1255, .y = 446, .width = 24, .height = 47, .canBeFound = true},
            {.id = "Crowbar", .x = 825, .y = 542, .width = 22, .height = 89, .canBeFound = true},
            {.id = "Plunger", .x = 194, .y = 578, .width = 30, .height = 81, .canBeFound = true},
            {.id = "Gloves", .x = 702, .y = 639, .width = 47, .height = 52, .canBeFound = true},
            {.id = "Wrench", .x = 1035, .y = 621, .width = 22, .height = 81, .canBeFound = true},
            {.id = "DrumSticks", .x = 942, .y = 641, .width = 30, .height = 81, .canBeFound = true},
            {.id = "Lighthouse", .x = 270, .y = 80, .width = 30, .height = 89, .canBeFound = true},
            {.id = "MapPiece2", .x = 80, .y = 460, .width = 44, .height = 18, .canBeFound = true},
            {.id = "MapPiece1", .x = 707, .y = 419, .width = 65, .height = 16, .canBeFound = true},
            {.id = "Matchbox", .x = 688, .y = 340, .width = 37, .height = 24, .canBeFound = true},
            {.id = "Glass", .x = 823, .y = 213, .width = 27, .height = 44, .canBeFound = true},
            {.id = "Wallet", .x = 179, .y = 267, .width = 44, .height = 33, .canBeFound = true},
            {.id = "Scissors", .x = 62, .y = 381, .width = 30, .height = 59, .canBeFound = true},
            {.id = "Crayon", .x = 930, .y = 452, .width = 10, .height = 52, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(9), level9Setup};

}  // namespace game::setup
