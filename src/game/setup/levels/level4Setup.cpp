// Level 4, the hall of level 2 again (its room picture, no close-ups): the ladder, carried in
// the inventory from the start, is propped against the upstairs opening and leads to level 5.
// Objects stand in the 1280 by 800 room. The ladder icon carries no position: it stands at
// the centre until the level puts it into the inventory. The room, the jewellery box's area
// and the information areas are the hall's, with their "_2" texts from level 2
// (sharedRooms.cpp). The opening for the ladder is level 4's alone and shows by a picture of its
// own, which makes way for the ladder once it stands there.
#include "game/setup/levelSetup.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level4Setup() {
    return visitTo(hall(), {
        .level = 4,
        .music = "soundFiles/act1.mp3",
        .objects =
            {
                {.key = "ladderIcon", .src = "images/levels/level4/merdivenIcon.png", .width = 130, .height = 80,
                 .willBePlaced = true, .objText = ""},
                {.key = "ladder", .src = "images/levels/level4/merdiven.png", .width = 87, .height = 186, .x = 270,
                 .y = 250, .isKey = true, .toLevel = 5},
                {.key = "ladderArea", .src = "images/levels/level4/spots/ladderArea.png",
                 .width = 120, .height = 120, .x = 270, .y = 250,
                 .objText = "ladderText_4", .objInteractionText = "ladderInteractionText_4"},
                hallJewelryArea(),
            },
    });
}

const SetupRegistration kRegistration{levelUnitName(4), level4Setup};

}  // namespace game::setup
