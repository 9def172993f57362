// Advancing the chain from a solved level.
#include "game/toolkit/completeLevel.hpp"

#include "game/chain/chain.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/context/runParts.hpp"

namespace game {

bool completeLevel(const RunParts& run, int solvedLevel) {
    GameState& state = run.state;
    // Once the back key has sent the player to the main menu, or another road has already
    // left the level, a door or a placement of the same moment leads nowhere and saves
    // nothing: the progress stays where the game goes.
    if (state.currentScene == kBackToMenuSignal || state.currentLevel != solvedLevel) return false;
    state.currentLevel = solvedLevel + 1;
    saveLevelReached(run.textFiles, state.currentLevel);
    if (state.currentLevel == kFinishedLevel) {
        state.isGameFinished = true;
        saveSettings(run.preferences, state);
    }
    const Road road = nextAfterLevel(state.currentLevel);
    run.engine.scenes().gotoScene(road.scene, {.fadeMs = road.fadeMs});
    return true;
}

}  // namespace game
