// Which level is of which kind, stated once. The chapter runs from level 1 to 25; the
// hidden-object levels are listed here and every other level of the chapter is an adventure
// level; 26 is the finished chapter. The lost levels are a row of their own, 1 to 5. The
// chain, the setup records, the level frames, the content lists and the hidden-object
// packing tool all take the kinds from here.
#pragma once

#include <algorithm>
#include <array>

namespace game {

enum class LevelKind {
    adventure,      // a room: "scripts.utilities.loadAdventureLevel", then "scripts.levels.levelN"
    hiddenObjects,  // "scripts.utilities.loadHiddenObjectsLevel", then the hidden-object scene
    finished,       // 26: the ending and the credits, no loader
};

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 25;
inline constexpr int kFinishedLevel = 26;  // the level reached once the last one is solved
inline constexpr int kLostLevelCount = 5;

inline constexpr std::array kHiddenObjectLevels = {3, 9, 10, 11, 18, 21, 24, 25};

// The kind of a level of the chain, 1 to 26; adventure for a number outside it.
constexpr LevelKind levelKind(int level) {
    if (level == kFinishedLevel) return LevelKind::finished;
    if (std::find(kHiddenObjectLevels.begin(), kHiddenObjectLevels.end(), level) != kHiddenObjectLevels.end())
        return LevelKind::hiddenObjects;
    return LevelKind::adventure;
}

constexpr bool isAdventureLevel(int level) {
    return level >= kFirstLevel && level <= kLastLevel && levelKind(level) == LevelKind::adventure;
}

// The adventure levels in order: every level of the chapter that is not a hidden-object level.
inline constexpr auto kAdventureLevels = [] {
    std::array<int, kLastLevel - kFirstLevel + 1 - kHiddenObjectLevels.size()> levels{};
    size_t next = 0;
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        if (isAdventureLevel(level)) levels[next++] = level;
    return levels;
}();

}  // namespace game
