// The list of level descriptors that the level files fill, and their registration with a run.
#include "game/levels/levelDescriptor.hpp"

#include <algorithm>
#include <vector>

#include "game/chain/chapter.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/context/runParts.hpp"

namespace game {

namespace {

// Made on first use, so that it exists whichever level file registers first.
std::vector<LevelDescriptor>& descriptors() {
    static std::vector<LevelDescriptor> list;
    return list;
}

}  // namespace

// Inserts in order of level number, whatever order the level files register in: levels 9, 3, 6 end
// up as 3, 6, 9. A second descriptor for the same number would land before the first, and
// levelDescriptor would then find the later one.
LevelRegistration::LevelRegistration(LevelDescriptor descriptor) {
    // A level file gives its number once; whatever its frame carried is overwritten here.
    descriptor.frame.level = descriptor.level;
    auto& list = descriptors();
    auto at = std::lower_bound(list.begin(), list.end(), descriptor.level,
                               [](const LevelDescriptor& d, int level) { return d.level < level; });
    list.insert(at, std::move(descriptor));
}

// The span looks straight into the vector, so one taken before a further registration may dangle
// once the insert moves the elements.
std::span<const LevelDescriptor> levelDescriptors() { return descriptors(); }

const LevelDescriptor* levelDescriptor(int level) {
    for (const LevelDescriptor& descriptor : descriptors())
        if (descriptor.level == level) return &descriptor;
    return nullptr;
}

std::optional<LevelFrameDef> levelFrameDef(int level) {
    // Tested first, so that the default frame below goes to adventure levels alone.
    if (!isAdventureLevel(level)) return std::nullopt;
    const LevelDescriptor* descriptor = levelDescriptor(level);
    return descriptor ? descriptor->frame : LevelFrameDef{.level = level};
}

LevelRules levelRules(int level) {
    const LevelDescriptor* descriptor = levelDescriptor(level);
    return descriptor ? descriptor->rules : LevelRules{};
}

void registerLevels(const LevelParts& parts) {
    for (const LevelDescriptor& descriptor : descriptors())
        parts.engine.scenes().registerScene(adventureLevelSceneKey(descriptor.level), descriptor.factoryFor(parts));
}

}  // namespace game
