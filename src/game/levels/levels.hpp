// The adventure level scenes by key ("scripts.levels.level" followed by the level number)
// and what the scenario runner asks of a level: the inventory row.
#pragma once

#include <optional>
#include <string>

namespace game {

struct GameContext;

// Registers the scene of every adventure level that has been written; a level whose scene
// does not exist yet stays an unknown key.
void registerLevels(GameContext& context);

// The inventory's ids, left to right, joined with commas ("" for an empty row); nullopt
// while no adventure level has loaded the toolkit.
std::optional<std::string> inventoryIds(const GameContext& context);

}  // namespace game
