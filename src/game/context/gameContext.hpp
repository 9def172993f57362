// The game context: everything that lives for the whole run beside the engine and that the
// scenes share. The App owns one; every scene receives it by reference.
#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "game/services/achievements.hpp"
#include "game/services/sharing.hpp"
#include "game/state/config.hpp"
#include "game/state/gameState.hpp"
#include "game/state/savedState.hpp"
#include "game/state/stringTable.hpp"

namespace game {

// The run-long state of the adventure toolkit (`actions` and `pinchm`), defined by the
// toolkit itself.
struct ToolkitState;

struct GameContext {
    explicit GameContext(engine::Engine& engine);
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    engine::Engine& engine;
    GameState state;
    PreferenceStore preferences;
    TextFileStore textFiles;
    StringTable strings;
    Config config;
    GameNetworkClient gameNetwork;  // reads `config` and `strings`, so it comes after them
    // Filled by the toolkit when it first needs its state; the shared_ptr's deleter lets
    // this header leave the type incomplete.
    std::shared_ptr<ToolkitState> toolkit;
};

// The parts of the run that the sharing buttons use.
inline SharingParts sharingParts(GameContext& context) {
    return {context.engine, context.strings, context.config, context.gameNetwork, Layout(context.state)};
}

}  // namespace game
