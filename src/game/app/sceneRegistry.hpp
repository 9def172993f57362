// The one list of the game's scenes: every scene key and the factory that makes the scene
// with its view of the game context. The App registers them all before start-up runs.
#pragma once

#include "game/context/gameContext.hpp"

namespace game {

// Registers every scene of the game with the context's scene manager.
void registerScenes(GameContext& context);

}  // namespace game
