// Every scene of the game by its key, and the few markers that the whole run shares. A key
// is the scene's module path with dots; the chain, the menus, the loaders and the levels
// all name scenes through these constants, so a key is written once.
#pragma once

#include <string>

namespace game {

// Menus.
inline constexpr const char* kLogoScene = "screens.logo";
inline constexpr const char* kMainMenuScene = "screens.mainMenu";
inline constexpr const char* kHowToPlayScene = "screens.howToPlay";
inline constexpr const char* kCreditsScene = "screens.credits";
inline constexpr const char* kLostLevelSelectionScene = "screens.lostLevelSelection";

// Story cutscenes and the map-pieces interlude.
inline constexpr const char* kStoryScene1Scene = "screens.storyScene1";
inline constexpr const char* kAct1IntroScene = "screens.act1Intro";
inline constexpr const char* kStorySceneSpiderScene = "screens.storySceneSpider";
inline constexpr const char* kStorySceneBeforeFireScene = "screens.storySceneBeforeFire";
inline constexpr const char* kStorySceneAfterFireScene = "screens.storySceneAfterFire";
inline constexpr const char* kSnowyFlyingScene = "screens.snowyFlying";
inline constexpr const char* kSnowyLakeScene = "screens.snowyLake";
inline constexpr const char* kBeforeParkScene = "screens.beforePark";
inline constexpr const char* kAfterParkScene = "screens.afterPark";
inline constexpr const char* kStoryAscensionScene = "screens.storyAscension";
inline constexpr const char* kStoryLighthouseScene = "screens.storyLighthouse";
inline constexpr const char* kStoryHellScene = "screens.storyHell";
inline constexpr const char* kMapPiecesScene = "screens.sceneMapPieces";

// Loaders.
inline constexpr const char* kLoadAdventureLevelScene = "scripts.utilities.loadAdventureLevel";
inline constexpr const char* kLoadHiddenObjectsLevelScene = "scripts.utilities.loadHiddenObjectsLevel";
inline constexpr const char* kLoadLostLevelScene = "scripts.utilities.loadLostLevel";

// Level scenes: one per adventure level, "scripts.levels.level" and its number, and the
// hidden-object scene with its lost-level twin.
inline constexpr const char* kLevelScenePrefix = "scripts.levels.level";
inline constexpr const char* kHiddenObjectsLevelScene = "scripts.levels.hiddenObjectsLevel";
inline constexpr const char* kLostLevelScene = "scripts.levels.lostLevel";

// "scripts.levels.level7" for 7.
inline std::string adventureLevelSceneKey(int level) { return kLevelScenePrefix + std::to_string(level); }

// GameState::currentScene while the player is on the way back to the main menu: the back
// key sets it, the main menu clears it, and every scene that watches it stops its own work.
inline constexpr const char* kBackToMenuSignal = "mainMenu";

}  // namespace game
