// Level 9's record. The cluttered study that the globe opens into: ornaments, bottles and books
// on the high shelves, papers and small things on the desk across the middle (the first map
// piece among them), tools and heavy things on the floor.
// Centres are in the 1280 by 800 layout of the background. Every findable object lies, at its
// sheet frame's untrimmed size, wholly inside the picture and above the bottom bar (y = 684),
// where the story puts it, and clear of every other; width and height are the frame's size
// where the level's design gives none. Written by tools/sheetPacking/packHiddenObjectSheets.py
// together with the level's object sheet.
#include "game/setup/levels/levels.hpp"

namespace game::setup {

HiddenObjectSetup level9Setup() {
    return {
        .background = "images/levels/level9/background.jpg",
        .music = "soundFiles/act1.mp3",
        .noOfObjectsToFind = 30,
        .timeRequired = "03:00",
        .objects = {
            {.id = "Werewolf", .x = 34, .y = 199, .width = 54, .height = 93, .canBeFound = true},
            {.id = "Toolkit", .x = 1182, .y = 584, .width = 86, .height = 54, .canBeFound = true},
            {.id = "BlackBottle", .x = 163, .y = 180, .width = 23, .height = 70, .canBeFound = true},
            {.id = "Bow", .x = 844, .y = 269, .width = 50, .height = 31, .canBeFound = true},
            {.id = "Clock", .x = 300, .y = 219, .width = 50, .height = 50, .canBeFound = true},
            {.id = "Key", .x = 1269, .y = 318, .width = 19, .height = 47, .canBeFound = true},
            {.id = "Belt", .x = 873, .y = 666, .width = 70, .height = 31, .canBeFound = true},
            {.id = "Perfume", .x = 129, .y = 25, .width = 31, .height = 47, .canBeFound = true},
            {.id = "Adze", .x = 323, .y = 636, .width = 62, .height = 50, .canBeFound = true},
            {.id = "Newspaper", .x = 399, .y = 374, .width = 70, .height = 54, .canBeFound = true},
            {.id = "Books", .x = 1206, .y = 106, .width = 62, .height = 54, .canBeFound = true},
            {.id = "GasLamp", .x = 751, .y = 58, .width = 39, .height = 78, .canBeFound = true},
            {.id = "Secateur", .x = 193, .y = 642, .width = 39, .height = 65, .canBeFound = true},
            {.id = "Dumbbell", .x = 651, .y = 534, .width = 70, .height = 31, .canBeFound = true},
            {.id = "Dustpan", .x = 53, .y = 559, .width = 54, .height = 62, .canBeFound = true},
            {.id = "Pigeon", .x = 320, .y = 72, .width = 59, .height = 50, .canBeFound = true},
            {.id = "Ashtray", .x = 976, .y = 214, .width = 50, .height = 28, .canBeFound = true},
            {.id = "PaperPlane", .x = 975, .y = 314, .width = 62, .height = 31, .canBeFound = true},
            {.id = "Money", .x = 172, .y = 297, .width = 54, .height = 28, .canBeFound = true},
            {.id = "CardDeck", .x = 233, .y = 432, .width = 39, .height = 50, .canBeFound = true},
            {.id = "Calculator", .x = 1174, .y = 338, .width = 39, .height = 54, .canBeFound = true},
            {.id = "ToyCar", .x = 616, .y = 280, .width = 59, .height = 34, .canBeFound = true},
            {.id = "Quill", .x = 1063, .y = 435, .width = 23, .height = 70, .canBeFound = true},
            {.id = "HandPrint", .x = 542, .y = 397, .width = 39, .height = 47, .canBeFound = true},
            {.id = "Pipe", .x = 1179, .y = 444, .width = 54, .height = 28, .canBeFound = true},
            {.id = "Crown", .x = 553, .y = 111, .width = 59, .height = 44, .canBeFound = true},
            {.id = "CellPhone", .x = 716, .y = 311, .width = 25, .height = 50, .canBeFound = true},
            {.id = "Crowbar", .x = 1052, .y = 603, .width = 23, .height = 93, .canBeFound = true},
            {.id = "Plunger", .x = 471, .y = 621, .width = 31, .height = 86, .canBeFound = true},
            {.id = "Gloves", .x = 656, .y = 655, .width = 50, .height = 54, .canBeFound = true},
            {.id = "Wrench", .x = 783, .y = 539, .width = 23, .height = 86, .canBeFound = true},
            {.id = "DrumSticks", .x = 930, .y = 523, .width = 31, .height = 86, .canBeFound = true},
            {.id = "Lighthouse", .x = 977, .y = 62, .width = 31, .height = 93, .canBeFound = true},
            {.id = "MapPiece2", .x = 276, .y = 306, .width = 47, .height = 19, .canBeFound = true},
            {.id = "MapPiece1", .x = 707, .y = 419, .width = 65, .height = 16, .canBeFound = true},
            {.id = "Matchbox", .x = 475, .y = 263, .width = 39, .height = 25, .canBeFound = true},
            {.id = "Glass", .x = 860, .y = 115, .width = 28, .height = 47, .canBeFound = true},
            {.id = "Wallet", .x = 842, .y = 382, .width = 47, .height = 34, .canBeFound = true},
            {.id = "Scissors", .x = 63, .y = 382, .width = 31, .height = 62, .canBeFound = true},
            {.id = "Crayon", .x = 309, .y = 415, .width = 11, .height = 54, .canBeFound = true},
        },
    };
}

}  // namespace game::setup
