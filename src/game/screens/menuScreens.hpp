// The screens around the levels: the logo, the main menu (the hub every other screen returns
// to), the how-to-play page, the scrolling credits and the lost-level selection.
#pragma once

#include <memory>

#include "engine/scene.hpp"
#include "game/chain/sceneKeys.hpp"

namespace game {

struct RunParts;
struct SceneParts;
struct ScreenParts;

// Registers "screens.logo", "screens.mainMenu", "screens.howToPlay", "screens.credits" and
// "screens.lostLevelSelection".
void registerMenuScreens(const RunParts& run);

// The scenes, made fresh on every entry.
std::unique_ptr<engine::Scene> makeLogo(const SceneParts& parts);
std::unique_ptr<engine::Scene> makeMainMenu(const RunParts& parts);
std::unique_ptr<engine::Scene> makeHowToPlay(const ScreenParts& parts);
std::unique_ptr<engine::Scene> makeCredits(const ScreenParts& parts);
std::unique_ptr<engine::Scene> makeLostLevelSelection(const ScreenParts& parts);

}  // namespace game
