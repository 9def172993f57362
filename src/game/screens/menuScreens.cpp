// Registration of the menu screens under their keys.
#include "game/screens/menuScreens.hpp"

#include "game/chain/sceneKeys.hpp"
#include "game/context/runParts.hpp"

namespace game {

void registerMenuScreens(const RunParts& run) {
    engine::SceneManager& scenes = run.engine.scenes();
    // Each screen is handed its own view of the run, which the run's parts hold.
    scenes.registerScene(kLogoScene, [run] { return makeLogo(run); });
    scenes.registerScene(kMainMenuScene, [run] { return makeMainMenu(run); });
    scenes.registerScene(kHowToPlayScene, [run] { return makeHowToPlay(run); });
    scenes.registerScene(kCreditsScene, [run] { return makeCredits(run); });
    scenes.registerScene(kLostLevelSelectionScene, [run] { return makeLostLevelSelection(run); });
}

}  // namespace game
