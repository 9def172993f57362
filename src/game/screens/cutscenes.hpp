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

// The twelve cutscenes; what follows each is the chain's answer (game/app/chain.hpp).
inline constexpr std::array<const char*, 12> kCutsceneScenes = {
    kStoryScene1Scene,          kAct1IntroScene,     kStorySceneSpiderScene, kStorySceneBeforeFireScene,
    kStorySceneAfterFireScene,  kSnowyFlyingScene,   kSnowyLakeScene,        kBeforeParkScene,
    kAfterParkScene,            kStoryAscensionScene, kStoryLighthouseScene, kStoryHellScene,
};

// Registers the caption cutscenes, the picture-sequence cutscenes, the ending
// "screens.storyHell" and "screens.sceneMapPieces".
void registerCutscenes(GameContext& context);

}  // namespace game
