// The adventure level scenes by key, and the inventory row for the scenario runner.
#include "game/levels/levels.hpp"

#include <functional>
#include <memory>

#include "game/app/gameContext.hpp"
#include "game/levels/level1.hpp"
#include "game/loaders/loadAdventureLevel.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

void registerLevels(GameContext& context) {
    struct Entry {
        int level;
        std::function<std::unique_ptr<engine::Scene>()> make;
    };
    // The memory is made once per call and held by the factory, so each Level1 scene it makes
    // shares the same one. The context is held by reference and must outlive the factory.
    const Entry entries[] = {
        {1, [&context, memory = std::make_shared<Level1Memory>()] { return makeLevel1(context, memory); }},
    };
    for (const Entry& entry : entries)
        context.engine.scenes().registerScene(adventureLevelSceneKey(entry.level), entry.make);
}

std::optional<std::string> inventoryIds(const GameContext& context) {
    if (!context.toolkit) return std::nullopt;
    std::string ids;
    for (const LevelObjectRef& ref : context.toolkit->inventoryList) {
        auto item = ref.lock();
        // The list holds weak references; an item already gone is skipped.
        if (!item) continue;
        // Testing the text, not the position, avoids a leading comma when the first item is gone.
        if (!ids.empty()) ids += ",";
        ids += item->id;
    }
    return ids;
}

}  // namespace game
