// The views of the run that scenes take instead of the whole game context: small structs of
// references, each naming one part of what lives for the whole run, and a few made of them.
// A scene, a loader or a toolkit call takes the narrowest of them that holds what it uses;
// since the wider ones are made of the narrower, a wider view is handed on wherever a
// narrower one is asked for. The App makes them from its context (gameContext.hpp), and they
// never outlive it.
#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "game/services/achievements.hpp"
#include "game/services/sharing.hpp"
#include "game/state/config.hpp"
#include "game/state/gameState.hpp"
#include "game/state/layout.hpp"
#include "game/state/savedState.hpp"
#include "game/state/stringTable.hpp"

namespace game {

struct ToolkitState;

// What every scene draws, plays and words with: the engine, the run's GameState and the
// string tables.
struct SceneParts {
    engine::Engine& engine;
    GameState& state;
    const StringTable& strings;

    // Authored coordinates and sizes on this run's content area.
    Layout layout() const { return Layout(state); }
};

// The saved state's stores: the settings and the text files (the level reached, the
// hidden-object progress, the intro marker).
struct SavedParts {
    PreferenceStore& preferences;
    TextFileStore& textFiles;
};

// The outside services: the game network that takes the achievements, and the
// configuration that names the store and the pages the game opens.
struct NetworkParts {
    GameNetworkClient& gameNetwork;
    const Config& config;
};

// A screen that reaches the outside services: unlocks an achievement, opens a page.
struct ScreenParts : SceneParts, NetworkParts {};

// All of the run but the toolkit: what the main menu, the loaders and the road out of a level
// take.
struct RunParts : ScreenParts, SavedParts {};

// What a level and its toolkit take: the run and the toolkit's run-long state, which the
// toolkit fills the first time it is asked for it (toolkitState.hpp).
struct LevelParts : RunParts {
    std::shared_ptr<ToolkitState>& toolkit;
};

// The parts of the run that the sharing buttons use.
inline SharingParts sharingParts(const RunParts& run) {
    return {run.engine, run.strings, run.config, run.gameNetwork, run.layout()};
}

}  // namespace game
