// The chain's tables and the roads that read them.
#include "game/chain/chain.hpp"

#include <algorithm>

namespace game {

namespace {

using enum LevelEnd;

// Arrival scenes give way to what follows them with these fades; the map-pieces
// interlude goes on 3000 ms after it is entered, its fade is the cutscenes' common one.
constexpr double kCutsceneFadeMs = 1000;
constexpr double kOpeningComicFadeMs = 2000;  // "screens.storyScene1" to "screens.act1Intro"
constexpr double kEndingFadeMs = 4000;        // "screens.storyHell" to "screens.credits"

// Fades of the changes that end a level.
constexpr double kAdventureEndFadeMs = 2000;  // doors, the placed ruby, level 8's ending
constexpr double kHiddenObjectsEndFadeMs = 2500;
constexpr double kLevel19EndFadeMs = 1000;
constexpr double kLevel23EndFadeMs = 1500;
constexpr double kLastLevelEndFadeMs = 4000;  // level 25, into the ending

constexpr double kMenuFadeMs = 2500;  // "play", "continue", "new game"

constexpr Arrival kMapPiecesArrival{kMapPiecesScene, kCutsceneFadeMs};

constexpr std::array<ChainLevel, 26> kChain = {{
    {1,
     {{{kStoryScene1Scene, kOpeningComicFadeMs}, {kAct1IntroScene, kCutsceneFadeMs}}},
     keyOnDoor,
     kAdventureEndFadeMs},
    {2, {}, keyOnDoor, kAdventureEndFadeMs},
    {3, {{{kStorySceneSpiderScene, kCutsceneFadeMs}}}, lastObjectFound, kHiddenObjectsEndFadeMs},
    {4, {}, doorTouched, kAdventureEndFadeMs},
    {5, {}, doorTouched, kAdventureEndFadeMs},
    {6, {{{kStorySceneBeforeFireScene, kCutsceneFadeMs}}}, keyOnDoor, kAdventureEndFadeMs},
    {7, {{{kStorySceneAfterFireScene, kCutsceneFadeMs}}}, doorTouched, kAdventureEndFadeMs},
    {8, {}, ownEnding, kAdventureEndFadeMs},
    {9, {}, lastObjectFound, kHiddenObjectsEndFadeMs},
    {10, {{kMapPiecesArrival}}, lastObjectFound, kHiddenObjectsEndFadeMs},
    {11, {{kMapPiecesArrival}}, lastObjectFound, kHiddenObjectsEndFadeMs},
    {12, {{kMapPiecesArrival}}, keyOnDoor, kAdventureEndFadeMs},
    {13, {}, keyOnDoor, kAdventureEndFadeMs},
    {14, {}, objectPlaced, kAdventureEndFadeMs},
    {15,
     {{{kSnowyFlyingScene, kCutsceneFadeMs}, {kSnowyLakeScene, kCutsceneFadeMs}}},
     doorTouched,
     kAdventureEndFadeMs},
    {16, {{{kBeforeParkScene, kCutsceneFadeMs}}}, doorTouched, kAdventureEndFadeMs},
    {17, {}, keyOnDoor, kAdventureEndFadeMs},
    {18, {}, lastObjectFound, kHiddenObjectsEndFadeMs},
    {19, {}, ownEnding, kLevel19EndFadeMs},
    {20, {{{kAfterParkScene, kCutsceneFadeMs}}}, keyOnDoor, kAdventureEndFadeMs},
    {21, {}, lastObjectFound, kHiddenObjectsEndFadeMs},
    {22, {}, doorTouched, kAdventureEndFadeMs},
    {23, {}, ownEnding, kLevel23EndFadeMs},
    {24,
     {{{kStoryAscensionScene, kCutsceneFadeMs}, {kStoryLighthouseScene, kCutsceneFadeMs}}},
     lastObjectFound,
     kHiddenObjectsEndFadeMs},
    {25, {}, lastObjectFound, kLastLevelEndFadeMs},
    {26, {{{kStoryHellScene, kEndingFadeMs}, {kCreditsScene, 0}}}, none, 0},
}};

struct ResumeEntry {
    int currentLevel;
    const char* scene;
};

// Every level a saved game can hold, 2 to 26 (26: the chapter is finished and the ending
// plays again): the first arrival scene worth replaying, or the loader.
constexpr std::array<ResumeEntry, 25> kResumeScenes = {{
    {2, kLoadAdventureLevelScene},
    {3, kStorySceneSpiderScene},
    {4, kLoadAdventureLevelScene},
    {5, kLoadAdventureLevelScene},
    {6, kStorySceneBeforeFireScene},
    {7, kStorySceneAfterFireScene},
    {8, kLoadAdventureLevelScene},
    {9, kLoadHiddenObjectsLevelScene},
    {10, kLoadHiddenObjectsLevelScene},
    {11, kLoadHiddenObjectsLevelScene},
    {12, kLoadAdventureLevelScene},
    {13, kLoadAdventureLevelScene},
    {14, kLoadAdventureLevelScene},
    {15, kSnowyFlyingScene},
    {16, kBeforeParkScene},
    {17, kLoadAdventureLevelScene},
    {18, kLoadHiddenObjectsLevelScene},
    {19, kLoadAdventureLevelScene},
    {20, kAfterParkScene},
    {21, kLoadHiddenObjectsLevelScene},
    {22, kLoadAdventureLevelScene},
    {23, kLoadAdventureLevelScene},
    {24, kStoryAscensionScene},
    {25, kLoadHiddenObjectsLevelScene},
    {26, kStoryHellScene},
}};

// The scene a level is entered by: its first arrival, or its loader.
const char* entryOf(const ChainLevel& row) {
    return row.arrivals[0].scene ? row.arrivals[0].scene : loaderOf(levelKind(row.level));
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
                                                                               : loaderOf(levelKind(row.level));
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
    auto it = std::find_if(kResumeScenes.begin(), kResumeScenes.end(),
                           [currentLevel](const ResumeEntry& e) { return e.currentLevel == currentLevel; });
    return it == kResumeScenes.end() ? kLoadAdventureLevelScene : it->scene;
}

Road resumeRoad(int currentLevel) { return {continueSceneFor(currentLevel), kMenuFadeMs}; }

Road playRoad(const std::string& introSeenMarker) {
    const ChainLevel& first = kChain.front();
    return introSeenMarker == kIntroSeenMarker ? Road{loaderOf(levelKind(first.level)), kMenuFadeMs} : newGameRoad();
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
