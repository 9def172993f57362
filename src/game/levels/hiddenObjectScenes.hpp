// The two hidden-object scenes, each made fresh on every entry.
#pragma once

#include <memory>

#include "engine/scene.hpp"

namespace game {

struct GameContext;

// "scripts.levels.hiddenObjectsLevel" and "scripts.levels.lostLevel".
std::unique_ptr<engine::Scene> makeHiddenObjectsLevel(GameContext& context);
std::unique_ptr<engine::Scene> makeLostLevel(GameContext& context);

// Registers both with the context's scene manager.
void registerHiddenObjectScenes(GameContext& context);

}  // namespace game
