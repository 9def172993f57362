// Grandfather's study, which levels 20 and 22 both play in: the wall clock that runs
// backwards, hung in the room the same way on both visits.
#pragma once

#include <memory>

#include "engine/display.hpp"
#include "game/loaders/levelObject.hpp"

namespace game {

struct GameContext;

// Hangs the wall clock ("wallClock") in the room, turning from the start, and gives back the
// level object that carries its captions; the level wires its touch and pauses it on leaving.
std::shared_ptr<LevelObject> hangWallClock(GameContext& context, engine::Group& room);

}  // namespace game
