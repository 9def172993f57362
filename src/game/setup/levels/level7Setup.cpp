// Level 7, the backyard: the shovel digs up the grave, the key found in it opens the back
// door, and the open door leads to level 8; a box holds a letter with a close-up of its own.
// Room objects stand in the 1280 by 800 room; the key and the letter are placed relative to
// the top-left corner of their 500 by 500 close-ups (all four share size and centre). The
// closed and the open grave are the same spot; the level shows one at a time. Both graves, and
// the back door that the open door takes the place of, show by pictures of their own, which go
// with them.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level7Setup() {
    return {
        .level = 7,
        .music = "soundFiles/backyard.mp3",
        .backgrounds = {{"scene1", "images/levels/level7/background.jpg"}},
        .popupBackgrounds =
            {
                {"popup1", "images/levels/level7/popupBackgrounds/boxOpen.jpg"},
                {"popup2", "images/levels/level7/popupBackgrounds/graveClosed.jpg"},
                {"popup3", "images/levels/level7/popupBackgrounds/graveOpen.jpg"},
                {"popup4", "images/levels/level7/popupBackgrounds/letterOpen.jpg"},
            },
        .objects =
            {
                {.key = "kurek", .isAnimated = true, .x = 160, .y = 630, .willBeRemoved = true, .objText = "shovel_7",
                 .objInteractionText = "shovelText_7", .objSound = "soundFiles/23.mp3"},
                {.key = "key", .isAnimated = true, .x = 250, .y = 420, .isPopupObject = true, .willBePlaced = true,
                 .objText = "key_7", .objInteractionText = "keyInteractionText_7"},
                {.key = "letter", .src = "images/levels/level7/letter.png", .width = 128, .height = 64, .x = 240,
                 .y = 255, .isPopupObject = true, .objText = "letter_7", .objInteractionText = "letterText_7"},
                {.key = "graveAreaClosed", .src = "images/levels/level7/spots/graveAreaClosed.png",
                 .width = 200, .height = 221, .x = 400, .y = 440,
                 .willBeRemoved = true, .objText = "graveStone_7", .objInteractionText = "graveStoneText_7"},
                {.key = "graveAreaOpen", .src = "images/levels/level7/spots/graveAreaOpen.png",
                 .width = 200, .height = 221, .x = 400, .y = 440,
                 .objText = "graveStoneOpen_7", .objInteractionText = "graveStoneOpenText_7"},
                {.key = "boxArea", .isArea = true, .width = 178, .height = 160, .x = 540, .y = 693,
                 .objText = "box_7", .objInteractionText = "boxText_7"},
                {.key = "doorArea", .src = "images/levels/level7/spots/doorArea.png",
                 .width = 100, .height = 160, .x = 700, .y = 240,
                 .objText = "door_7", .objInteractionText = "door7_text", .objSound = "soundFiles/08.mp3"},
                {.key = "windowArea", .isArea = true, .width = 75, .height = 88, .x = 582, .y = 230,
                 .objText = "window7", .objInteractionText = "windowText_7"},
                {.key = "cryptArea", .isArea = true, .width = 180, .height = 281, .x = 1130, .y = 410,
                 .objText = "cryptEntrance_7", .objInteractionText = "cryptEntranceText_7"},
                {.key = "doorOpen", .src = "images/levels/level7/doorOpen.png", .width = 98, .height = 150, .x = 693,
                 .y = 243, .isKey = true, .toLevel = 8},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(7), level7Setup};

}  // namespace game::setup
