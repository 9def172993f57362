// Level 5, a short room: the picture inside the medicine cabinet makes the door behind it
// passable, and the passable door leads on to level 6 by way of the story before the fire.
// Areas stand in the 1280 by 800 room; the picture `tuzluk` is placed relative to the
// top-left corner of the cabinet's 500 by 500 close-up. The plain and the passable door are
// the same spot; the level shows one at a time. The cabinet and both doors show by pictures of
// their own, so that the cabinet is gone and the door stands open once the picture is touched.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level5Setup() {
    return {
        .level = 5,
        .music = "soundFiles/act1.mp3",
        .backgrounds = {{"scene1", "images/levels/level5/background.jpg"}},
        .popupBackgrounds =
            {
                {"popup1", "images/levels/level5/popupBackgrounds/medicineboxsplash.jpg"},
                {"popup2", "images/levels/level5/popupBackgrounds/medicineboxsplash2.jpg"},
            },
        .objects =
            {
                {.key = "doorArea", .src = "images/levels/level5/spots/doorArea.png",
                 .width = 447, .height = 718, .x = 750, .y = 370,
                 .objText = "doorText_5", .objInteractionText = "doorInteractionText_5",
                 .objSound = "soundFiles/12.mp3"},
                {.key = "doorActiveArea", .src = "images/levels/level5/spots/doorActiveArea.png",
                 .width = 447, .height = 718, .x = 750, .y = 370,
                 .isKey = true, .toLevel = 6, .objText = "doorActiveText_5",
                 .objInteractionText = "doorActiveInteractionText_5"},
                {.key = "dolapArea", .src = "images/levels/level5/spots/dolapArea.png",
                 .width = 207, .height = 237, .x = 270, .y = 290,
                 .objText = "dolapText_5", .objInteractionText = "dolapInteractionText_5",
                 .objSound = "soundFiles/22.mp3"},
                {.key = "tuzluk", .src = "images/levels/level5/tuzluk.jpg", .width = 376, .height = 226, .x = 276,
                 .y = 152, .objText = "tuzlukText_5", .objInteractionText = "tuzlukInteractionText_5"},
            },
    };
}

const SetupRegistration kRegistration{levelUnitName(5), level5Setup};

}  // namespace game::setup
