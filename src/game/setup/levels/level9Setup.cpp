// Written by tools/sheetPacking/packHiddenObjectSheets.py: edit the tool's tables and run it
// again (python3 tools/sheetPacking/packHiddenObjectSheets.py) rather than editing this file.
// Level 9's record. The cluttered study that the globe opens into: ornaments, bottles and books
// on the high shelves, papers and small things on the desk across the middle (the first map
// piece among them), tools and heavy things on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object, at least 40
// units on a side, lies at its sheet frame's untrimmed size wholly inside the picture and
// above the bottom bar (y = 684), where the story puts it, and clear of every other; width
// and height are the frame's size where the level's design gives none. The tool places the
// objects together with the level's object sheet.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

HiddenObjectSetup level9Setup() {
    return {
        .background = "images/levels/level9/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 30,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Werewolf", .x = 46, .y = 208, .width = 46, .height = 80, .canBeFound = true},
            {.id = "Toolkit", .x = 217, .y = 649, .width = 73, .height = 46, .canBeFound = true},
            {.id = "BlackBottle", .x = 649, .y = 67, .width = 40, .height = 60, .canBeFound = true},
            {.id = "Bow", .x = 1176, .y = 372, .width = 40, .height = 86, .canBeFound = true},
            {.id = "Clock", .x = 1173, .y = 173, .width = 42, .height = 42, .canBeFound = true},
            {.id = "Key", .x = 48, .y = 377, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Belt", .x = 898, .y = 522, .width = 60, .height = 40, .canBeFound = true},
            {.id = "Perfume", .x = 917, .y = 217, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Adze", .x = 347, .y = 545, .width = 53, .height = 42, .canBeFound = true},
            {.id = "Newspaper", .x = 398, .y = 320, .width = 60, .height = 46, .canBeFound = true},
            {.id = "Books", .x = 1232, .y = 54, .width = 53, .height = 46, .canBeFound = true},
            {.id = "GasLamp", .x = 825, .y = 56, .width = 40, .height = 66, .canBeFound = true},
            {.id = "Secateur", .x = 652, .y = 546, .width = 40, .height = 56, .canBeFound = true},
            {.id = "Dumbbell", .x = 936, .y = 645, .width = 60, .height = 40, .canBeFound = true},
            {.id = "Dustpan", .x = 1241, .y = 557, .width = 46, .height = 53, .canBeFound = true},
            {.id = "Pigeon", .x = 244, .y = 128, .width = 50, .height = 42, .canBeFound = true},
            {.id = "Ashtray", .x = 437, .y = 197, .width = 42, .height = 40, .canBeFound = true},
            {.id = "PaperPlane", .x = 173, .y = 399, .width = 53, .height = 40, .canBeFound = true},
            {.id = "Money", .x = 743, .y = 308, .width = 46, .height = 40, .canBeFound = true},
            {.id = "CardDeck", .x = 282, .y = 378, .width = 40, .height = 42, .canBeFound = true},
            {.id = "Calculator", .x = 558, .y = 396, .width = 40, .height = 46, .canBeFound = true},
            {.id = "ToyCar", .x = 591, .y = 277, .width = 50, .height = 40, .canBeFound = true},
            {.id = "Quill", .x = 902, .y = 324, .width = 40, .height = 60, .canBeFound = true},
            {.id = "HandPrint", .x = 387, .y = 433, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Pipe", .x = 196, .y = 270, .width = 46, .height = 40, .canBeFound = true},
            {.id = "Crown", .x = 1012, .y = 114, .width = 50, .height = 40, .canBeFound = true},
            {.id = "CellPhone", .x = 807, .y = 406, .width = 40, .height = 42, .canBeFound = true},
            {.id = "Crowbar", .x = 1092, .y = 643, .width = 40, .height = 80, .canBeFound = true},
            {.id = "Plunger", .x = 770, .y = 633, .width = 40, .height = 73, .canBeFound = true},
            {.id = "Gloves", .x = 203, .y = 516, .width = 42, .height = 46, .canBeFound = true},
            {.id = "Wrench", .x = 62, .y = 580, .width = 40, .height = 73, .canBeFound = true},
            {.id = "DrumSticks", .x = 472, .y = 587, .width = 40, .height = 73, .canBeFound = true},
            {.id = "Lighthouse", .x = 446, .y = 77, .width = 40, .height = 80, .canBeFound = true},
            {.id = "MapPiece2", .x = 820, .y = 331, .width = 40, .height = 40, .canBeFound = true},
            {.id = "MapPiece1", .x = 707, .y = 419, .width = 65, .height = 16, .canBeFound = true},
            {.id = "Matchbox", .x = 283, .y = 288, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Glass", .x = 746, .y = 190, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Wallet", .x = 486, .y = 401, .width = 40, .height = 40, .canBeFound = true},
            {.id = "Scissors", .x = 1038, .y = 440, .width = 40, .height = 53, .canBeFound = true},
            {.id = "Crayon", .x = 1044, .y = 310, .width = 40, .height = 46, .canBeFound = true},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(9), level9Setup};

}  // namespace game::setup
