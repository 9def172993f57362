// The game context's run-long services, made over the engine's files and console.
#include "game/context/gameContext.hpp"

namespace game {

GameContext::GameContext(engine::Engine& engine)
    : engine(engine),
      preferences(engine.platform().files, engine.log()),
      textFiles(engine.platform().files, engine.log()),
      strings(engine.log()),
      gameNetwork(engine, config, strings) {}

}  // namespace game
