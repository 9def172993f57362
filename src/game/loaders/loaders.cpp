// The loading scenes by key.
#include "game/loaders/loaders.hpp"

#include "game/chain/chain.hpp"
#include "game/context/gameContext.hpp"
#include "game/loaders/hiddenObjectLoader.hpp"
#include "game/loaders/loadAdventureLevel.hpp"

namespace game {

void registerLoaders(GameContext& context) {
    context.engine.scenes().registerScene(kLoadAdventureLevelScene,
                                          [&context] { return makeLoadAdventureLevel(context); });
    context.engine.scenes().registerScene(kLoadHiddenObjectsLevelScene,
                                          [&context] { return makeLoadHiddenObjectsLevel(context); });
    context.engine.scenes().registerScene(kLoadLostLevelScene, [&context] { return makeLoadLostLevel(context); });
}

}  // namespace game
