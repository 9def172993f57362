// Level 20, grandfather's study: three close-ups (the signs on the ceiling, the clue letter,
// the brass mechanism in the floor) and a wall clock that runs backwards. The key lies in
// the mechanism's close-up; dropped on the chest it opens it by itself, and the way leads on
// to the hidden-object level 21. The wardrobe is only part of the room: it does not answer.
//
// Named objects: the level's objects by their keys (key, ceilingArea, mechanismArea,
// letterArea, chestArea, wardrobeArea), the close-ups popup1 (ceiling), popup2 (letter) and
// popup3 (mechanism), and wallClock; besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"
#include "game/levels/study.hpp"

namespace game {

namespace {

constexpr int kLevel = 20;

const LevelTable kTable = {
    .layout =
        {
            inRoom("ceilingArea"),
            inRoom("mechanismArea"),
            inRoom("letterArea"),
            inRoom("chestArea"),
            inRoom("wardrobeArea"),
            closeUp("popup1"),
            closeUp("popup2"),
            closeUp("popup3"),
            onCloseUp("key", "popup3"),
        },
    .popups =
        {
            {"ceilingArea", "popup1", {}},
            {"letterArea", "popup2", {}},
            {"mechanismArea", "popup3", {"key"}},
        },
    .wiring =
        {
            {"ceilingArea", Handler::openPopup},
            {"letterArea", Handler::openPopup},
            {"mechanismArea", Handler::openPopup},
            {"chestArea", Handler::giveInformation},
            // The key opens the chest by itself (activatesDoor): the chest is its door.
            {"key", Handler::sendItemToInventory, {.target = "chestArea", .popupArea = "mechanismArea"}},
        },
    .hintTargets = {"ceilingArea", "mechanismArea", "letterArea", "chestArea"},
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
