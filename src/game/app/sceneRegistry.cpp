// The game's scenes by key. Each folder of scenes (screens, loaders, levels, cutscenes)
// gives one registration function, called from here; a key asked for before its scene
// exists is logged by the scene manager, which stays where it is.
#include "game/app/sceneRegistry.hpp"

#include "game/levels/hiddenObjectScenes.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/loaders/loaders.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

void registerScenes(GameContext& context) {
    registerMenuScreens(context);
    registerCutscenes(context);
    registerLoaders(context);
    registerLevels(context);
    registerHiddenObjectScenes(context);
}

}  // namespace game
