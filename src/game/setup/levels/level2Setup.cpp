// Level 2, the hall: a key in the jewellery box and a map piece on the floor; once the map
// piece has been looked at, the key opens the door to the hidden-object level 3.
// Room objects stand in the 1280 by 800 room; the key is placed relative to the top-left
// corner of the jewellery box's 500 by 500 close-up. The room, the jewellery box's area and
// the information areas are the hall's, which level 4 visits too (sharedRooms.cpp). The photo
// album, the letter and the door are level 2's alone, so each shows by a picture of its own
// and the hall's picture, which level 4 shows too, holds none of them.
#include "game/setup/levelSetup.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level2Setup() {
    return visitTo(hall(), {
        .level = 2,
        .music = "soundFiles/act1.mp3",
        .popupBackgrounds =
            {
                {"popup1", "images/levels/level2/popupBackgrounds/photoalbum.jpg"},
                {"popup2", "images/levels/level2/popupBackgrounds/letter.jpg"},
                {"popup3", "images/levels/level2/popupBackgrounds/jewelry.jpg"},
                {"popup4", "images/levels/level2/popupBackgrounds/mapSplash1.jpg", 360, 360},
            },
        .objects =
            {
                {.key = "key", .isAnimated = true, .x = 191, .y = 299, .isPopupObject = true, .isKey = true,
                 .toLevel = 3, .toHiddenObjectsLevel = true, .objText = "keyText_2",
                 .objInteractionText = "keyInteractionText_2", .objSound = "soundFiles/15.mp3"},
                {.key = "mapPiece", .src = "images/levels/level2/mapPiece.png", .width = 71, .height = 46, .x = 660,
                 .y = 660, .objText = "mapPieceText_2", .objInteractionText = "mapPieceInteractionText_2"},

                // Areas that open close-ups.
                {.key = "photoalbumArea", .src = "images/levels/level2/spots/photoalbumArea.png",
                 .width = 94, .height = 61, .x = 540, .y = 515,
                 .objText = "photoalbumText_2", .objInteractionText = "photoalbumInteractionText_2",
                 .objSound = "soundFiles/16.mp3"},
                {.key = "letterArea", .src = "images/levels/level2/spots/letterArea.png",
                 .width = 58, .height = 45, .x = 834, .y = 560,
                 .objText = "letterText_2", .objInteractionText = "letterInteractionText_2"},
                hallJewelryArea(),
                {.key = "doorArea", .src = "images/levels/level2/spots/doorArea.png",
                 .width = 120, .height = 200, .x = 1010, .y = 339,
                 .objText = "doorText_2", .objInteractionText = "doorInteractionText_2"},
            },
    });
}

const SetupRegistration kRegistration{levelUnitName(2), level2Setup};

}  // namespace game::setup
