// An adventure level as its own scene file describes it: its number, the table the frame lays
// out and wires, how its frame differs (LevelFrameDef), where it bends the toolkit's rules
// (LevelRules) and the factory of its scene, "scripts.levels.level" followed by the number.
// Each level's file registers its descriptor itself, with a LevelRegistration at namespace
// scope; its kind, arrival scenes and ending are its row of the chapter (chain/chapter.hpp),
// and its record registers itself beside the other records (setup/levelSetup.hpp).
//
// The registrations form a list that is filled before the game starts and never changed
// after; it holds no state of a run (a factory maker is called once per run, so whatever a
// level keeps between its visits belongs to that run's registration).
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "engine/scene.hpp"
#include "game/levels/levelFrameDef.hpp"
#include "game/toolkit/levelRules.hpp"

namespace game {

struct LevelParts;
struct LevelTable;

struct LevelDescriptor {
    int level = 0;
    const LevelTable* table = nullptr;  // what the frame lays out and wires
    LevelFrameDef frame;                // its level is the descriptor's
    LevelRules rules;
    // Makes the scene factory of one run.
    std::function<engine::SceneFactory(const LevelParts&)> factoryFor;
};

// Adds a level's descriptor to the list; made once per level file, at namespace scope.
class LevelRegistration {
public:
    explicit LevelRegistration(LevelDescriptor descriptor);
};

// The registered levels, by number.
std::span<const LevelDescriptor> levelDescriptors();
// The descriptor of a level; nullptr when its scene has not been written.
const LevelDescriptor* levelDescriptor(int level);
// The frame of an adventure level (the default one for a level that registers none);
// nullopt for any other level.
std::optional<LevelFrameDef> levelFrameDef(int level);
// The toolkit's rules in a level (the common ones for a level that changes none).
LevelRules levelRules(int level);

// Registers every level scene with the run's scene manager; a level whose scene does
// not exist yet stays an unknown key.
void registerLevels(const LevelParts& parts);

}  // namespace game
