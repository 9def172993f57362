// Level 22, grandfather's study once more, for a short visit. The ceiling's signs and the
// clue letter open their close-ups as before and the wall clock still runs backwards; the
// chest and the wardrobe are only part of the room now. The brass mechanism in the floor is
// the way on: the first touch on it leads to level 23. Its close-up is not opened again.
//
// Named objects: the level's objects by their keys (ceilingArea, mechanismArea, letterArea,
// chestArea, wardrobeArea), the close-ups popup1 (ceiling) and popup2 (letter), and
// wallClock; besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/levels/study.hpp"

namespace game {

namespace {

constexpr int kLevel = 22;

const LevelTable kTable = {
    .layout =
        {
            inRoom("ceilingArea"),
            inRoom("mechanismArea"),
            inRoom("letterArea"),
            // Seen but not touched: a touch on them pans the room like the background.
            inRoom("chestArea"),
            inRoom("wardrobeArea"),
            closeUp("popup1"),
            closeUp("popup2"),
        },
    .popups =
        {
            {"ceilingArea", "popup1", {}},
            {"letterArea", "popup2", {}},
        },
    .wiring =
        {
            {"ceilingArea", Handler::openPopup},
            {"letterArea", Handler::openPopup},
            // The mechanism is the level's door (its toLevel is 23), open from the start.
            {"mechanismArea", Handler::openDoor},
        },
    .hintTargets = {"ceilingArea", "mechanismArea"},
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<StudyLevel>(parts, kLevel, kTable); };
    },
}};

}  // namespace

}  // namespace game
