// Level 12's record: the room with the broken television set. The set is repaired in three
// steps (adaptor, cable, cassette; the three pictures oldtvA..C share its place), its video
// popup holds the key, and the door takes the key once the teddy bear is carried too.
// Centres are in the 1280 by 800 layout, the key's counted from the video popup's top-left
// corner; every object lies inside its picture (room objects inside the room, popup objects
// inside their popup) where the story puts it. The dead set shows by a picture of its own,
// which makes way for the first of the three.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level12Setup() {
    return {
        .level = 12,
        .music = "soundFiles/backyard.mp3",
        .backgrounds = {{"scene1", "images/levels/level12/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level12/popupBackgrounds/workingvideosplash.jpg"}},
        .objects = {
            {.key = "adaptor", .isAnimated = true, .x = 480, .y = 570, .willBePlaced = true,
             .objText = "adaptorText_12", .objInteractionText = "adaptorInteractionText_12"},
            {.key = "ayi", .isAnimated = true, .x = 1110, .y = 390,
             .objText = "teddyBear_12", .objInteractionText = "teddyBearText_12"},
            {.key = "kablo", .isAnimated = true, .x = 1250, .y = 610, .willBePlaced = true,
             .objText = "cable_12", .objInteractionText = "cableText_12"},
            {.key = "kaset", .isAnimated = true, .x = 550, .y = 650, .willBePlaced = true,
             .objText = "kasetText_12", .objInteractionText = "kasetInteractionText_12"},
            {.key = "doorArea", .isArea = true, .width = 160, .height = 320, .x = 420, .y = 360,
             .objText = "door_12", .objInteractionText = "doorText_12", .objSound = "soundFiles/08.mp3"},
            {.key = "messArea", .isArea = true, .width = 153, .height = 603, .x = 100, .y = 330,
             .objText = "mess_12", .objInteractionText = "messText_12"},
            {.key = "posterArea", .isArea = true, .width = 48, .height = 64, .x = 1060, .y = 215,
             .objText = "poster_12", .objInteractionText = "posterText_12", .objSound = "soundFiles/14.mp3"},
            {.key = "phoneArea", .isArea = true, .width = 61, .height = 62, .x = 692, .y = 534,
             .objText = "phone_12", .objInteractionText = "phoneText_12", .objSound = "soundFiles/07.mp3"},
            {.key = "darkArea", .isArea = true, .width = 150, .height = 200, .x = 870, .y = 300,
             .objText = "darkArea_12", .objInteractionText = "darkAreaText_12", .objSound = "soundFiles/26.mp3"},
            {.key = "tvArea", .src = "images/levels/level12/spots/tvArea.png",
             .width = 120, .height = 120, .x = 630, .y = 400,
             .objText = "oldTV_12", .objInteractionText = "oldTVText_12", .objSound = "soundFiles/12.mp3"},
            {.key = "oldtvA", .src = "images/levels/level12/oldtv12a.png", .width = 158, .height = 248,
             .x = 616, .y = 442},
            {.key = "oldtvB", .src = "images/levels/level12/oldtv12b.png", .width = 158, .height = 248,
             .x = 616, .y = 442},
            {.key = "oldtvC", .src = "images/levels/level12/oldtv12c.png", .width = 158, .height = 248,
             .x = 616, .y = 442},
            {.key = "anahtar", .isAnimated = true, .x = 390, .y = 410, .isPopupObject = true, .isKey = true,
             .toLevel = 13, .objText = "key_12", .objInteractionText = "keyText_12"},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(12), level12Setup};

}  // namespace game::setup
