// The loading scenes that stand between the chain and a level: they build the level's
// display objects while the level's name is shown and hand them to the level's scene.
#pragma once

namespace game {

struct RunParts;

// Registers the loading scenes with the run's scene manager.
void registerLoaders(const RunParts& parts);

}  // namespace game
