// The loading scenes by key.
#include "game/loaders/loaders.hpp"

#include "game/chain/chain.hpp"
#include "game/loaders/loadAdventureLevel.hpp"
#include "game/state/gameContext.hpp"

namespace game {

void registerLoaders(GameContext& context) {
    context.engine.scenes().registerScene(kLoadAdventureLevelScene,
                                          [&context] { return makeLoadAdventureLevel(context); });
}

}  // namespace game
