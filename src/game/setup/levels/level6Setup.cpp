// Level 6, the burning kitchen: the key lies in one of four places, drawn anew at every
// load, and must reach the window before the clock runs out; it leads on to level 7 by way
// of the story after the fire. Areas stand in the 1280 by 800 room. The key has one sheet
// and one position per place, the position relative to the top-left corner of that place's
// 500 by 500 close-up: variant 1 the cabinet (popup1), 2 the drawer (popup2), 3 the pipe
// (popup3), 4 the refrigerator (popup4).
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level6Setup() {
    return {
        .level = 6,
        .music = "soundFiles/speedrun.mp3",
        .backgrounds = {{"scene1", "images/levels/level6/background.jpg"}},
        .popupBackgrounds =
            {
                {"popup1", "images/levels/level6/popupBackgrounds/cabinet.jpg"},
                {"popup2", "images/levels/level6/popupBackgrounds/drawer.jpg"},
                {"popup3", "images/levels/level6/popupBackgrounds/pipe.jpg"},
                {"popup4", "images/levels/level6/popupBackgrounds/refrigerator.jpg"},
            },
        .objects =
            {
                {.key = "anahtar", .isAnimated = true, .id1 = "cabinetkey", .id2 = "drawerkey", .id3 = "pipekey",
                 .id4 = "refrigeratorkey", .x1 = 55, .x2 = 265, .x3 = 390, .x4 = 320, .y1 = 435, .y2 = 295,
                 .y3 = 145, .y4 = 440, .isPopupObject = true, .isKey = true, .toLevel = 7, .activatesDoor = true,
                 .objText = "keyText_6", .objInteractionText = "keyInteractionText_6"},
                {.key = "cabinetArea", .isArea = true, .width = 120, .height = 316, .x = 570, .y = 220,
                 .objText = "cabinetText_6", .objInteractionText = "cabinetInteractionText_6"},
                {.key = "drawerArea", .isArea = true, .width = 76, .height = 62, .x = 855, .y = 525,
                 .objText = "drawerText_6", .objInteractionText = "drawerInteractionText_6"},
                {.key = "pipeArea", .isArea = true, .width = 130, .height = 107, .x = 530, .y = 540,
                 .objText = "pipeText_6", .objInteractionText = "pipeInteractionText_6"},
                {.key = "refrigeratorArea", .isArea = true, .width = 200, .height = 281, .x = 1066, .y = 390,
                 .objText = "refrigeratorText_6", .objInteractionText = "refrigeratorInteractionText_6"},
                // The window: the key's target.
                {.key = "doorArea", .isArea = true, .width = 140, .height = 200, .x = 260, .y = 220,
                 .objText = "lockedWindow_6", .objInteractionText = "lockedWindowText_6"},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(6), level6Setup};

}  // namespace game::setup
