// The door table.
#include "game/toolkit/doorScenes.hpp"

#include "game/app/chain.hpp"

namespace game {

std::string doorSceneFor(int nextLevel, bool toHiddenObjectsLevel) {
    for (const ArrivalEntry& entry : kDoorArrivalScenes)
        if (entry.level == nextLevel) return entry.scene;
    return toHiddenObjectsLevel ? kLoadHiddenObjectsLevelScene : kLoadAdventureLevelScene;
}

}  // namespace game
