// Level 1, "scripts.levels.level1": the cellar, the tutorial room.
#pragma once

#include <memory>

#include "engine/scene.hpp"

namespace game {

struct GameContext;

// What level 1 keeps from one of its visits to the next in a run: the channel its drip last
// played on, whose volume follows the sound switch when the scene is created.
struct Level1Memory {
    int dripChannel = 0;  // 0: none used yet, so a volume reaches the whole output
};

// Makes the scene; every visit of one run shares `memory`.
std::unique_ptr<engine::Scene> makeLevel1(GameContext& context, std::shared_ptr<Level1Memory> memory);

}  // namespace game
