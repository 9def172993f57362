// The game's scenes by key. Each folder of scenes (screens, loaders, levels, cutscenes)
// gives one registration function, called from here with the run's parts, from which each
// scene takes its own view; a key asked for before its scene exists is logged by the scene
// manager, which stays where it is.
#include "game/app/sceneRegistry.hpp"

#include "game/levels/hiddenObjectScenes.hpp"
#include "game/levels/levelDescriptor.hpp"
#include "game/loaders/loaders.hpp"
#include "game/screens/cutscenes.hpp"
#include "game/screens/menuScreens.hpp"

namespace game {

void registerScenes(GameContext& context) {
    const LevelParts parts = levelParts(context);
    registerMenuScreens(parts);
    registerCutscenes(parts);
    registerLoaders(parts);
    registerLevels(parts);
    registerHiddenObjectScenes(parts);
}

}  // namespace game
