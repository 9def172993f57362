// Level 22's record: a short visit to the room of level 20, whose room and close-ups it
// shows; touching the mechanism leads on. Centres are in the 1280 by 800 layout; every
// area lies inside the room where the story puts it. The room, the close-ups and the areas
// are the study's (sharedRooms.cpp); the chest sounds otherwise than in level 20.
#include "game/setup/levels/levelSetups.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level22Setup() {
    const Study study = setup::study();
    return {
        .level = 22,
        .music = "soundFiles/act3.mp3",
        .backgrounds = {study.room},
        .popupBackgrounds = study.closeUps,
        .objects = {
            study.ceilingArea,
            areaAt(study.mechanismArea, {.isKey = true, .toLevel = 23}),
            study.letterArea,
            withSound(study.chestArea, "soundFiles/07.mp3"),
            study.wardrobeArea,
        },
    };
}

}  // namespace game::setup
