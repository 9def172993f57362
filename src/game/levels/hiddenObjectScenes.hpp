// The two hidden-object scenes, each made fresh on every entry.
#pragma once

#include <memory>

#include "engine/scene.hpp"

namespace game {

struct LevelParts;

// "scripts.levels.hiddenObjectsLevel" and "scripts.levels.lostLevel".
std::unique_ptr<engine::Scene> makeHiddenObjectsLevel(const LevelParts& parts);
std::unique_ptr<engine::Scene> makeLostLevel(const LevelParts& parts);

// Registers both with the run's scene manager.
void registerHiddenObjectScenes(const LevelParts& parts);

}  // namespace game
