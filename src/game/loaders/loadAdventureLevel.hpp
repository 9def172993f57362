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
#include "game/app/sceneKeys.hpp"
#include "game/loaders/levelObject.hpp"

namespace game {

struct GameContext;

inline constexpr double kLevelNameFadeMs = 6000;   // the name fades out, then the hand-off
inline constexpr double kLevelHandOffFadeMs = 1000;
inline constexpr const char* kLevel12LoadingPicture = "images/cutscenes/loadingSpheres/kure-kirik.jpg";
inline constexpr const char* kHintButtonSheet = "images/common/inventory/hintButton.png";
inline constexpr int kHintButtonFrames = 16;
inline constexpr int kHintButtonFrameSize = 82;
inline constexpr double kHintButtonCooldownMs = 60000;  // the whole sequence, played once
inline constexpr float kLevelNameFontSize = 25;

// Builds every object of adventure level `level`: room and popup pictures, inventory bar,
// hint button, one hidden LevelObject per entry (variants drawn with the engine's Random,
// reseeded with the current second before each draw) and the objects' sounds. Nothing is
// put into a display group. A level without an adventure record gives an empty bundle and
// a console line.
LevelBundle buildAdventureLevel(GameContext& context, int level);

// Takes every built object out of the display, stops all audio, releases every sound of
// the bundle and empties its maps: what becomes of a bundle that no level scene takes.
void releaseLevelBundle(engine::Engine& engine, LevelBundle& bundle);

// Makes the loader scene; registered under kLoadAdventureLevelScene.
std::unique_ptr<engine::Scene> makeLoadAdventureLevel(GameContext& context);

}  // namespace game
