// Registration of the menu screens under their keys.
#include "game/screens/menuScreens.hpp"

#include "game/chain/sceneKeys.hpp"
#include "game/context/gameContext.hpp"

namespace game {

void registerMenuScreens(GameContext& context) {
    using Factory = std::unique_ptr<engine::Scene> (*)(GameContext&);
    const struct {
        const char* key;
        Factory make;
    } screens[] = {
        {kLogoScene, makeLogo},
        {kMainMenuScene, makeMainMenu},
        {kHowToPlayScene, makeHowToPlay},
        {kCreditsScene, makeCredits},
        {kLostLevelSelectionScene, makeLostLevelSelection},
    };
    for (const auto& screen : screens)
        context.engine.scenes().registerScene(screen.key, [&context, make = screen.make] { return make(context); });
}

}  // namespace game
