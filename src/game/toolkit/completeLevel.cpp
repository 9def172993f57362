// Advancing the chain from a solved level.
#include "game/toolkit/completeLevel.hpp"

#include "game/chain/chain.hpp"
#include "game/state/gameContext.hpp"

namespace game {

void completeLevel(GameContext& context, int solvedLevel) {
    GameState& state = context.state;
    state.currentLevel = solvedLevel + 1;
    saveLevelReached(context);
    if (state.currentLevel == kFinishedLevel) {
        state.isGameFinished = true;
        saveSettings(context);
    }
    const Road road = nextAfterLevel(state.currentLevel);
    context.engine.scenes().gotoScene(road.scene, {.fadeMs = road.fadeMs});
}

}  // namespace game
