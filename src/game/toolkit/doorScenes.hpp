// Where a level's door leads: the chain's road into the level behind it, that is the level's
// first arrival scene or its loader. The door roads of every adventure level (a key on its
// door, a touched door, level 14's placed ruby) go through here, all with the same fade.
#pragma once

#include <string>

namespace game {

inline constexpr double kDoorFadeMs = 2000;

// The scene a door to `nextLevel` changes to. `toHiddenObjectsLevel`, the door's (or key's)
// own mark that the next level is a hidden-object level, only picks the loader of a level
// beyond the chain; for the chain's levels the chain knows the kind.
std::string doorSceneFor(int nextLevel, bool toHiddenObjectsLevel);

}  // namespace game
