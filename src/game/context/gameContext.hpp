// The game context: everything that lives for the whole run beside the engine. The App owns
// one and hands the scenes their views of it (runParts.hpp), never the context itself.
#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "game/context/runParts.hpp"
#include "game/services/achievements.hpp"
#include "game/state/config.hpp"
#include "game/state/gameState.hpp"
#include "game/state/savedState.hpp"
#include "game/state/stringTable.hpp"

namespace game {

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

// The widest view of the context, which every narrower one is part of.
inline LevelParts levelParts(GameContext& context) {
    return {{{{context.engine, context.state, context.strings}, {context.gameNetwork, context.config}},
             {context.preferences, context.textFiles}},
            context.toolkit};
}

}  // namespace game
