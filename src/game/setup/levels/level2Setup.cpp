// Level 2, the hall: a key in the jewellery box and a map piece on the floor; once the map
// piece has been looked at, the key opens the door to the hidden-object level 3.
// Room objects stand in the 1280 by 800 room; the key is placed relative to the top-left
// corner of the jewellery box's 500 by 500 close-up. The information areas of the hall are
// the same in level 4 and keep their "_2" texts there.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level2Setup() {
    return {
        .level = 2,
        .music = "soundFiles/act1.mp3",
        .backgrounds = {{"scene1", "images/levels/level2/background.jpg"}},
        .popupBackgrounds =
            {
                {"popup1", "images/levels/level2/popupBackgrounds/photoalbum.jpg"},
                {"popup2", "images/levels/level2/popupBackgrounds/letter.jpg"},
                {"popup3", "images/levels/level2/popupBackgrounds/jewelry.jpg"},
                {"popup4", "images/levels/level2/popupBackgrounds/mapSplash1.jpg"},
            },
        .objects =
            {
                {.key = "key", .isAnimated = true, .x = 191, .y = 299, .isPopupObject = true, .isKey = true,
                 .toLevel = 3, .toHiddenObjectsLevel = true, .objText = "keyText_2",
                 .objInteractionText = "keyInteractionText_2", .objSound = "soundFiles/15.mp3"},
                {.key = "mapPiece", .src = "images/levels/level2/mapPiece.png", .width = 71, .height = 46, .x = 660,
                 .y = 660, .objText = "mapPieceText_2", .objInteractionText = "mapPieceInteractionText_2"},

                // Areas that open close-ups.
                {.key = "photoalbumArea", .isArea = true, .width = 94, .height = 61, .x = 540, .y = 515,
                 .objText = "photoalbumText_2", .objInteractionText = "photoalbumInteractionText_2",
                 .objSound = "soundFiles/16.mp3"},
                {.key = "letterArea", .isArea = true, .width = 58, .height = 45, .x = 834, .y = 560,
                 .objText = "letterText_2", .objInteractionText = "letterInteractionText_2"},
                {.key = "jewelryArea", .isArea = true, .width = 43, .height = 46, .x = 790, .y = 525,
                 .objText = "jewelryText_2", .objInteractionText = "jewelryInteractionText_2"},
                {.key = "doorArea", .isArea = true, .width = 120, .height = 200, .x = 1010, .y = 339,
                 .objText = "doorText_2", .objInteractionText = "doorInteractionText_2"},

                // Information areas of the hall.
                {.key = "toyhorseArea", .isArea = true, .width = 97, .height = 94, .x = 573, .y = 439,
                 .objText = "toyhorseText_2", .objInteractionText = "toyhorseInteractionText_2"},
                {.key = "medicineboxArea", .isArea = true, .width = 64, .height = 64, .x = 131, .y = 39,
                 .objText = "medicineText_2", .objInteractionText = "medicineInteractionText_2"},
                {.key = "upstairsDoorArea", .isArea = true, .width = 85, .height = 180, .x = 247, .y = 102,
                 .objText = "upstairsDoorText_2", .objInteractionText = "upstairsDoorInteractionText_2"},
                {.key = "portraitArea", .isArea = true, .width = 120, .height = 140, .x = 1188, .y = 289,
                 .objText = "portraitText_2", .objInteractionText = "portraitInteractionText_2"},
                {.key = "balconyArea", .isArea = true, .width = 105, .height = 183, .x = 456, .y = 329,
                 .objText = "balconyText_2", .objInteractionText = "balconyInteractionText_2"},
                {.key = "booksArea", .isArea = true, .width = 253, .height = 160, .x = 788, .y = 320,
                 .objText = "bookText_2", .objInteractionText = "bookInteractionText_2"},
                {.key = "chandelierArea", .isArea = true, .width = 262, .height = 159, .x = 822, .y = 116,
                 .objText = "chandelierText_2", .objInteractionText = "chandelierInteractionText_2"},
                {.key = "stairwayArea", .isArea = true, .width = 207, .height = 137, .x = 114, .y = 385,
                 .objText = "stairwayText_2", .objInteractionText = "stairwayInteractionText_2"},
                {.key = "vaseArea", .isArea = true, .width = 52, .height = 136, .x = 112, .y = 565,
                 .objText = "vaseText_2", .objInteractionText = "vaseInteractionText_2"},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(2), level2Setup};

}  // namespace game::setup
