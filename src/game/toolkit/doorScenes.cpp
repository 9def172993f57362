// The doors' answer, from the chain.
#include "game/toolkit/doorScenes.hpp"

#include "game/chain/chain.hpp"

namespace game {

std::string doorSceneFor(int nextLevel, bool toHiddenObjectsLevel) {
    if (chainLevel(nextLevel)) return nextAfterLevel(nextLevel).scene;
    return toHiddenObjectsLevel ? kLoadHiddenObjectsLevelScene : kLoadAdventureLevelScene;
}

}  // namespace game
