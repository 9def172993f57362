// The adventure level loader, "scripts.utilities.loadAdventureLevel": it shows the level's
// name on an empty screen (over the broken-sphere picture before level 12), builds every
// display object and sound of level `currentLevel` from its setup record at its entry, and
// hands them to "scripts.levels.levelN" in a LevelBundle once the name has faded out.
// While the name fades, it decodes the pictures of what it built, one a frame, so that the
// level's first frames draw from textures that are already made. The back key during the
// name (currentScene "mainMenu") makes it release everything it built instead.
//
// Named objects: levelName, loadingPicture (level 12 only), and the border pictures. The
// built objects carry their own names (object keys, scene1, popup1.., inventory, hintButton)
// but live outside the loader's view until the level scene takes them.
#pragma once

#include <string>

#include "engine/engine.hpp"
#include "game/chain/sceneKeys.hpp"

namespace game {

struct RunParts;

inline constexpr double kLevelNameFadeMs = 6000;  // the name fades out, then the hand-off
inline constexpr double kLevelHandOffFadeMs = 1000;
inline constexpr float kLevelNameFontSize = 25;

// Makes the loader scene; registered under kLoadAdventureLevelScene.
std::unique_ptr<engine::Scene> makeLoadAdventureLevel(const RunParts& parts);

}  // namespace game
