// The story cutscenes between the levels and the map-pieces interlude: the list of the
// cutscenes and their registration (their keys are in game/chain/sceneKeys.hpp).
#pragma once

#include <array>
#include <string>

#include "game/chain/chain.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

struct GameContext;

// The twelve cutscenes; what follows each is the chain's answer (game/chain/chain.hpp).
inline constexpr std::array<const char*, 12> kCutsceneScenes = {
    kStoryScene1Scene,         kAct1IntroScene,      kStorySceneSpiderScene, kStorySceneBeforeFireScene,
    kStorySceneAfterFireScene, kSnowyFlyingScene,    kSnowyLakeScene,        kBeforeParkScene,
    kAfterParkScene,           kStoryAscensionScene, kStoryLighthouseScene,  kStoryHellScene,
};

// Registers the caption cutscenes, the picture-sequence cutscenes, the ending
// "screens.storyHell" and "screens.sceneMapPieces".
void registerCutscenes(GameContext& context);

}  // namespace game
