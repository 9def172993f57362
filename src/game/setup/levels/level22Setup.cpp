// Level 22's record: a short visit to the room of level 20, whose room and close-ups it
// shows; touching the mechanism leads on. The room, the close-ups and the areas are the
// study's (sharedRooms.cpp); the chest sounds otherwise than in level 20.
#include "game/setup/levelSetup.hpp"
#include "game/setup/levels/sharedRooms.hpp"

namespace game::setup {

AdventureSetup level22Setup() {
    const StudyVisit visit = {.mechanism = {.isKey = true, .toLevel = 23}, .chestSound = "soundFiles/07.mp3"};
    return visitTo(study(visit), {.level = 22, .music = "soundFiles/act3.mp3"});
}

const SetupRegistration kRegistration{levelUnitName(22), level22Setup};

}  // namespace game::setup
