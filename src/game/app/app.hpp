// The application: owns the engine and the game context, runs start-up once and answers
// the scenario runner's questions about the game. Start-up, in order: fix the content area
// (done when the engine is made, from the model name), tell the device class, set
// GameState's defaults, restore the settings and the level reached, read the configuration,
// load the string tables and select English, create and initialise the game network, go to
// the logo, and install the back-key rule for the whole run.
#pragma once

#include <memory>

#include "engine/engine.hpp"
#include "engine/scenario.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/context/gameContext.hpp"

namespace game {

inline constexpr double kLogoFadeMs = 2500;
inline constexpr double kBackKeyFadeMs = 1000;

class App {
public:
    // Makes the engine with the content area of `def.device.model`, whatever `def` says,
    // and registers every scene of the game. Nothing runs until start().
    App(engine::Platform& platform, engine::EngineDef def, engine::Log& log);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    engine::Engine& engine() { return *m_engine; }
    GameContext& context() { return *m_context; }

    // Runs start-up; call once, after the engine's services are installed.
    void start();
    // The game's state, achievements and dump for scenario scripts.
    engine::ScenarioHooks scenarioHooks();

private:
    std::unique_ptr<engine::Engine> m_engine;
    std::unique_ptr<GameContext> m_context;
};

// The back-key rule: only "back" in its "up" phase is handled. In the main menu the game is
// asked to end; anywhere else currentScene becomes "mainMenu" and the main menu follows
// after a 1000 ms fade. True when handled.
bool backKeyRule(GameContext& context, const engine::KeyEvent& event);

}  // namespace game
