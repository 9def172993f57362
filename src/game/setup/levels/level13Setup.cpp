// Level 13's record: the room with the robot. The umbrella reveals the ruby in the robot's
// close-up, whose pages tell the story on; the ruby dropped on the telescope leads on.
// Centres are in the 1280 by 800 layout, the ruby's counted from the robot popup's top-left
// corner; every object lies inside its picture (room objects inside the room, popup objects
// inside their popup) where the story puts it.
#include "game/setup/levelSetup.hpp"

namespace game::setup {

AdventureSetup level13Setup() {
    return {
        .level = 13,
        .music = "soundFiles/backyard.mp3",
        .backgrounds = {{"scene1", "images/levels/level13/background.jpg"}},
        .popupBackgrounds = {{"popup1", "images/levels/level13/popupBackgrounds/hintpaper.jpg"},
                             {"popup2", "images/levels/level13/popupBackgrounds/robotsplash.jpg"}},
        .objects = {
            {.key = "telescopeArea", .isArea = true, .width = 120, .height = 60, .x = 550, .y = 450,
             .objText = "telescope_13", .objInteractionText = "telescopeText_13"},
            {.key = "semsiye", .isAnimated = true, .x = 145, .y = 700,
             .objText = "umbrella_13", .objInteractionText = "umbrellaText_13", .objSound = "soundFiles/15.mp3"},
            {.key = "popupHint", .isArea = true, .width = 50, .height = 50, .x = 500, .y = 390,
             .objText = "paper_13", .objInteractionText = "paperText_13"},
            {.key = "popupRobot", .isArea = true, .width = 75, .height = 75, .x = 850, .y = 700,
             .objText = "robot_13", .objInteractionText = "robotText_13",
             .objPopupText = {"robotPopupText1", "robotPopupText2", "robotPopupText3"}},
            {.key = "ruby", .isAnimated = true, .x = 265, .y = 240, .isPopupObject = true, .isKey = true,
             .toLevel = 14, .activatesDoor = true, .objText = "ruby_13", .objInteractionText = "rubyText_13"},
            {.key = "windowArea", .isArea = true, .width = 90, .height = 90, .x = 650, .y = 408,
             .objText = "window_13", .objInteractionText = "windowText_13"},
            {.key = "booksArea", .isArea = true, .width = 123, .height = 285, .x = 68, .y = 370,
             .objText = "books_13", .objInteractionText = "booksText_13"},
            {.key = "piggybankArea", .isArea = true, .width = 73, .height = 57, .x = 630, .y = 710,
             .objText = "piggyBank_13", .objInteractionText = "piggyBankText_13", .objSound = "soundFiles/12.mp3"},
            {.key = "fishArea", .isArea = true, .width = 116, .height = 73, .x = 370, .y = 642,
             .objText = "fish_13", .objInteractionText = "fishText_13", .objSound = "soundFiles/07.mp3"},
            {.key = "garbageArea", .isArea = true, .width = 124, .height = 94, .x = 320, .y = 740,
             .objText = "garbageBox_13", .objInteractionText = "garbageBoxText_13"},
            {.key = "morebooksArea", .isArea = true, .width = 129, .height = 180, .x = 920, .y = 430,
             .objText = "books_13", .objInteractionText = "booksText_13"},
            {.key = "sawArea", .isArea = true, .width = 38, .height = 129, .x = 750, .y = 680,
             .objText = "saw_13", .objInteractionText = "sawText_13"},
        },
    };
}

const SetupRegistration kRegistration{levelUnitName(13), level13Setup};

}  // namespace game::setup
