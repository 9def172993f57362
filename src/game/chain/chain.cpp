// The chain's roads, read from the rows of the chapter (chapter.hpp).
#include "game/chain/chain.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr double kMenuFadeMs = 2500;  // "play", "continue", "new game"

// The chapter's levels and then the finished chapter.
constexpr auto kChain = [] {
    std::array<ChainLevel, kLevelCount + 1> chain{};
    std::copy(kChapter.begin(), kChapter.end(), chain.begin());
    chain.back() = kFinishedChapter;
    return chain;
}();

// The scene a level is entered by: its first arrival, or its loader.
const char* entryOf(const ChainLevel& row) {
    return row.arrivals[0].scene ? row.arrivals[0].scene : loaderOf(row.kind);
}

// The place of `key` among the row's arrivals; -1 when the row does not hold it.
int arrivalIndex(const ChainLevel& row, const std::string& key) {
    auto it = std::find_if(row.arrivals.begin(), row.arrivals.end(),
                           [&key](const Arrival& a) { return a.scene && key == a.scene; });
    return it == row.arrivals.end() ? -1 : int(it - row.arrivals.begin());
}

// What follows the row's arrival at `index`: the next arrival, or the row's loader.
std::optional<Road> successorAt(const ChainLevel& row, int index) {
    const size_t next = size_t(index) + 1;
    const char* scene = next < row.arrivals.size() && row.arrivals[next].scene ? row.arrivals[next].scene
                                                                               : loaderOf(row.kind);
    if (!scene) return std::nullopt;
    return Road{scene, row.arrivals[size_t(index)].leaveFadeMs};
}

}  // namespace

std::span<const ChainLevel> chainLevels() { return kChain; }

const ChainLevel* chainLevel(int level) {
    if (level < kFirstLevel || level > kFinishedLevel) return nullptr;
    return &kChain[size_t(level - kFirstLevel)];
}

const char* loaderOf(LevelKind kind) {
    switch (kind) {
        case LevelKind::adventure: return kLoadAdventureLevelScene;
        case LevelKind::hiddenObjects: return kLoadHiddenObjectsLevelScene;
        case LevelKind::finished: return nullptr;
    }
    return nullptr;
}

Road nextAfterLevel(int newLevel) {
    const ChainLevel* next = chainLevel(newLevel);
    const ChainLevel* solved = chainLevel(newLevel - 1);
    if (!next || !solved) return {kLoadAdventureLevelScene, kAdventureEndFadeMs};
    return {entryOf(*next), solved->endFadeMs};
}

std::string continueSceneFor(int currentLevel) {
    const ChainLevel* row = chainLevel(currentLevel);
    if (!row || currentLevel == kFirstLevel) return kLoadAdventureLevelScene;
    auto replayed = std::find_if(row->arrivals.begin(), row->arrivals.end(),
                                 [](const Arrival& a) { return a.scene && a.isReplayedOnResume; });
    return replayed != row->arrivals.end() ? replayed->scene : loaderOf(row->kind);
}

Road resumeRoad(int currentLevel) { return {continueSceneFor(currentLevel), kMenuFadeMs}; }

Road playRoad(const std::string& introSeenMarker) {
    const ChainLevel& first = kChain.front();
    return introSeenMarker == kIntroSeenMarker ? Road{loaderOf(first.kind), kMenuFadeMs} : newGameRoad();
}

Road newGameRoad() { return {entryOf(kChain.front()), kMenuFadeMs}; }

std::optional<Road> afterCutscene(const std::string& key, int currentLevel) {
    const ChainLevel* holder = chainLevel(currentLevel);
    if (!holder || arrivalIndex(*holder, key) < 0) {
        auto it = std::find_if(kChain.rbegin(), kChain.rend(),
                               [&key](const ChainLevel& row) { return arrivalIndex(row, key) >= 0; });
        holder = it == kChain.rend() ? nullptr : &*it;
    }
    if (!holder) return std::nullopt;
    return successorAt(*holder, arrivalIndex(*holder, key));
}

}  // namespace game
