// The build of an adventure level from its setup record, apart from the scene that shows
// its name meanwhile: what the loader does at its entry, what a level scene entered without
// its loader does itself, and what tests and benchmarks call to have a level at hand.
#pragma once

#include "engine/engine.hpp"
#include "game/loaders/levelObject.hpp"

namespace game {

struct SceneParts;

// The hint button's cool-down: its whole sequence (content::kHintButton), played once.
inline constexpr double kHintButtonCooldownMs = 60000;

// Builds every object of adventure level `level`: room and popup pictures, inventory bar,
// hint button, one hidden LevelObject per entry (variants drawn with the engine's Random,
// reseeded with the current second before each draw) and the objects' sounds. Nothing is
// put into a display group. A level without an adventure record gives an empty bundle and
// a console line.
LevelBundle buildAdventureLevel(const SceneParts& parts, int level);

// Takes every built object out of the display, stops all audio, releases every sound of
// the bundle and empties its maps: what becomes of a bundle that no level scene takes.
void releaseLevelBundle(engine::Engine& engine, LevelBundle& bundle);

}  // namespace game
