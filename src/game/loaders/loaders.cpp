// The loading scenes by key.
#include "game/loaders/loaders.hpp"

#include "game/chain/chain.hpp"
#include "game/context/runParts.hpp"
#include "game/loaders/hiddenObjectLoader.hpp"
#include "game/loaders/loadAdventureLevel.hpp"

namespace game {

// Ties each loading scene's key to a factory that makes the scene on request. Each lambda captures
// its own copy of parts, because it can run after this call's reference has gone.
void registerLoaders(const RunParts& parts) {
    parts.engine.scenes().registerScene(kLoadAdventureLevelScene, [parts] { return makeLoadAdventureLevel(parts); });
    parts.engine.scenes().registerScene(kLoadHiddenObjectsLevelScene,
                                        [parts] { return makeLoadHiddenObjectsLevel(parts); });
    parts.engine.scenes().registerScene(kLoadLostLevelScene, [parts] { return makeLoadLostLevel(parts); });
}

}  // namespace game
