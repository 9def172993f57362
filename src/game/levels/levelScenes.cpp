// The list of level scenes that the level files fill, and their registration with a run.
#include "game/levels/levelScenes.hpp"

#include <algorithm>
#include <vector>

#include "game/chain/sceneKeys.hpp"
#include "game/state/gameContext.hpp"

namespace game {

namespace {

// Made on first use, so that it exists whichever level file registers first.
std::vector<LevelSceneEntry>& entries() {
    static std::vector<LevelSceneEntry> list;
    return list;
}

}  // namespace

LevelSceneRegistration::LevelSceneRegistration(LevelSceneEntry entry) {
    auto& list = entries();
    auto at = std::lower_bound(list.begin(), list.end(), entry.level,
                               [](const LevelSceneEntry& e, int level) { return e.level < level; });
    list.insert(at, std::move(entry));
}

std::span<const LevelSceneEntry> levelScenes() { return entries(); }

const LevelSceneEntry* levelScene(int level) {
    for (const LevelSceneEntry& entry : entries())
        if (entry.level == level) return &entry;
    return nullptr;
}

void registerLevels(GameContext& context) {
    for (const LevelSceneEntry& entry : entries())
        context.engine.scenes().registerScene(adventureLevelSceneKey(entry.level), entry.factoryFor(context));
}

}  // namespace game
