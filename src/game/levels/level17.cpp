// Level 17, the graveyard. The shovel lies in the room; dropped on the grave, it opens it by
// itself and the way goes on to hidden-object level 18. Dropped anywhere else it comes back.
// The tree and the grave tell about themselves. The level is all table: the frame plays it.
//
// Named objects: the level's objects by their keys (kurek, treeArea, graveAreaClosed);
// besides them the frame's own (adventureLevel.hpp).
#include <memory>

#include "game/levels/adventureLevel.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/levels/levelTable.hpp"

namespace game {

namespace {

constexpr int kLevel = 17;

// What the graveyard lays out and wires.
const LevelTable kTable = {
    .layout = {inRoom("kurek"), inRoom("treeArea"), inRoom("graveAreaClosed")},
    .wiring =
        {
            // A key that unlocks its door by itself: the grave opens at the first drop on it.
            {"kurek", Handler::sendItemToInventory, {.target = "graveAreaClosed"}},
            {"treeArea", Handler::giveInformation},
            {"graveAreaClosed", Handler::giveInformation},
        },
    .hintTargets = {"kurek", "graveAreaClosed"},
};

const LevelRegistration kRegistration{{
    .level = kLevel,
    .table = &kTable,
    .factoryFor = [](const LevelParts& parts) -> engine::SceneFactory {
        return [parts] { return std::make_unique<AdventureLevel>(parts, *levelFrameDef(kLevel), kTable); };
    },
}};

}  // namespace

}  // namespace game
