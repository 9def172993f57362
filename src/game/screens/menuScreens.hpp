// The screens around the levels: the logo, the main menu (the hub every other screen returns
// to), the how-to-play page, the scrolling credits and the lost-level selection.
#pragma once

#include <memory>

#include "engine/scene.hpp"
#include "game/chain/sceneKeys.hpp"

namespace game {

struct GameContext;

// Registers "screens.logo", "screens.mainMenu", "screens.howToPlay", "screens.credits" and
// "screens.lostLevelSelection".
void registerMenuScreens(GameContext& context);

// The scenes, made fresh on every entry.
std::unique_ptr<engine::Scene> makeLogo(GameContext& context);
std::unique_ptr<engine::Scene> makeMainMenu(GameContext& context);
std::unique_ptr<engine::Scene> makeHowToPlay(GameContext& context);
std::unique_ptr<engine::Scene> makeCredits(GameContext& context);
std::unique_ptr<engine::Scene> makeLostLevelSelection(GameContext& context);

}  // namespace game
