// The adventure level scenes, "scripts.levels.level" followed by the level number. Each
// level's file registers its scene itself, with a LevelSceneRegistration at namespace scope:
// adding a level is its setup record, its scene file and its scenario, and no list elsewhere.
//
// The registrations form a list of factories that is filled before the game starts and never
// changed after; it holds no state of a run (a factory maker is called once per run, so
// whatever a level keeps between its visits belongs to that run's registration).
#pragma once

#include <functional>
#include <span>

#include "engine/scene.hpp"

namespace game {

struct GameContext;
struct LevelTable;

struct LevelSceneEntry {
    int level = 0;
    const LevelTable* table = nullptr;  // what the frame lays out and wires
    // Makes the scene factory of one run.
    std::function<engine::SceneFactory(GameContext&)> factoryFor;
};

// Adds a level's scene to the list; made once per level file, at namespace scope.
class LevelSceneRegistration {
public:
    explicit LevelSceneRegistration(LevelSceneEntry entry);
};

// The registered level scenes, by level number.
std::span<const LevelSceneEntry> levelScenes();
// The entry of a level; nullptr when its scene has not been written.
const LevelSceneEntry* levelScene(int level);

// Registers every level scene with the context's scene manager; a level whose scene does
// not exist yet stays an unknown key.
void registerLevels(GameContext& context);

}  // namespace game
