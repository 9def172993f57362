// The story cutscenes between the levels and the map-pieces interlude: the list of the
// cutscenes and the texts they show, both read from the cutscenes' own rows, and their
// registration (their keys are in game/chain/sceneKeys.hpp).
#pragma once

#include <string>
#include <vector>

#include "game/chain/chain.hpp"
#include "game/content/stringKeys.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

struct ScreenParts;

// The keys of the twelve cutscenes; what follows each is the chain's answer (game/chain/chain.hpp).
std::vector<std::string> cutsceneScenes();
// The string keys of the cutscenes' captions and closing line, each named by its cutscene.
std::vector<content::NamedKey> cutsceneStringKeys();

// Registers the caption cutscenes, the picture-sequence cutscenes, the ending
// "screens.storyHell" and "screens.sceneMapPieces".
void registerCutscenes(const ScreenParts& parts);

}  // namespace game
