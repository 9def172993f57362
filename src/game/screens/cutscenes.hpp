// The story cutscenes between the levels and the map-pieces interlude: their scene keys,
// the scene that follows each cutscene, and their registration.
#pragma once

#include <array>
#include <string>

#include "game/app/chain.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

struct GameContext;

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

struct CutsceneSuccessor {
    const char* cutscene;
    const char* successor;
    double fadeMs;
};

// What follows each of the twelve cutscenes when it ends by itself or is skipped: the next
// arrival cutscene of the same level, or the level's loader.
inline constexpr std::array<CutsceneSuccessor, 12> kCutsceneSuccessors = {{
    {kStoryScene1Scene, kAct1IntroScene, 2000},
    {kAct1IntroScene, kLoadAdventureLevelScene, 1000},
    {kStorySceneSpiderScene, kLoadHiddenObjectsLevelScene, 1000},
    {kStorySceneBeforeFireScene, kLoadAdventureLevelScene, 1000},
    {kStorySceneAfterFireScene, kLoadAdventureLevelScene, 1000},
    {kSnowyFlyingScene, kSnowyLakeScene, 1000},
    {kSnowyLakeScene, kLoadAdventureLevelScene, 1000},
    {kBeforeParkScene, kLoadAdventureLevelScene, 1000},
    {kAfterParkScene, kLoadAdventureLevelScene, 1000},
    {kStoryAscensionScene, kStoryLighthouseScene, 1000},
    {kStoryLighthouseScene, kLoadHiddenObjectsLevelScene, 1000},
    {kStoryHellScene, kCreditsScene, 4000},
}};

// The row of a cutscene key; a key that is no cutscene gets an empty row.
CutsceneSuccessor successorOf(const std::string& cutscene);

// Registers the caption cutscenes, the picture-sequence cutscenes, the ending
// "screens.storyHell" and "screens.sceneMapPieces".
void registerCutscenes(GameContext& context);

}  // namespace game
