// The demo scene, shown while the game's own start-up is not there yet: it puts each kind of
// display object on screen (letterbox borders, pictures, texts, an animated sprite and a
// push button) so that a run, a screenshot or a scenario shows the engine at work.
#pragma once

#include "engine/engine.hpp"

namespace game {

inline constexpr const char* kDemoSceneKey = "demo";

// Registers the demo scene under kDemoSceneKey.
void registerDemo(engine::Engine& engine);

}  // namespace game
