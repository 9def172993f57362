// The chapter, level by level: one row per level saying which kind it is, the arrival scenes
// shown in order between the end of the level before and its loader, the event that ends it
// and the fade of the scene change that event starts. Everything else that counts or sorts
// the levels takes it from here: the chapter's length, the finished chapter (the last level
// + 1), the hidden-object and adventure levels, the chain's roads and the resume scenes. The
// hidden-object packing tool (tools/sheetPacking) reads the rows' numbers and kinds and
// kLostLevelCount from this file, so each row starts with its number and kind.
//
// What a level is beyond its row (its record, its scene, its frame and its toolkit rules)
// is registered by the level's own files; a test holds the two together.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/chain/sceneKeys.hpp"

namespace game {

enum class LevelKind {
    adventure,      // a room: "scripts.utilities.loadAdventureLevel", then "scripts.levels.levelN"
    hiddenObjects,  // "scripts.utilities.loadHiddenObjectsLevel", then the hidden-object scene
    finished,       // the finished chapter: the ending and the credits, no loader
};

// The event that ends a level.
enum class LevelEnd {
    keyOnDoor,        // a key brought to the door (openDoorWithObject)
    doorTouched,      // a door object or area touched (openDoor)
    objectPlaced,     // level 14: the ruby set into its socket
    ownEnding,        // the level script ends itself after its delays
    lastObjectFound,  // the hidden-object scene's last find
    none,             // the finished chapter: the credits' back button returns to the main menu
};

// One scene on the way into a level, with the fade of the change to whatever follows it.
struct Arrival {
    const char* scene = nullptr;
    double leaveFadeMs = 0;
    // A resumed game starts at the first arrival that is replayed; the map pieces belong to
    // the way from one hidden-object level to the next and are not.
    bool isReplayedOnResume = true;
};

struct ChainLevel {
    int level;
    LevelKind kind;
    std::array<Arrival, 2> arrivals;  // in order; unused places have no scene
    LevelEnd end;
    double endFadeMs;  // the fade of the change that the end starts; 0 for none
};

// Arrival scenes give way to what follows them with these fades; the map-pieces interlude
// goes on 3000 ms after it is entered, its fade is the cutscenes' common one.
inline constexpr double kCutsceneFadeMs = 1000;
inline constexpr double kOpeningComicFadeMs = 2000;  // "screens.storyScene1" to "screens.act1Intro"
inline constexpr double kEndingFadeMs = 4000;        // "screens.storyHell" to "screens.credits"

// Fades of the changes that end a level.
inline constexpr double kAdventureEndFadeMs = 2000;  // doors, the placed ruby, level 8's ending
inline constexpr double kHiddenObjectsEndFadeMs = 2500;
inline constexpr double kLevel19EndFadeMs = 1000;
inline constexpr double kLevel23EndFadeMs = 1500;
inline constexpr double kLastLevelEndFadeMs = 4000;  // the last level, into the ending

inline constexpr Arrival kMapPiecesArrival{.scene = kMapPiecesScene,
                                           .leaveFadeMs = kCutsceneFadeMs,
                                           .isReplayedOnResume = false};

inline constexpr auto kChapter = [] {
    using enum LevelKind;
    using enum LevelEnd;
    return std::to_array<ChainLevel>({
        {1,
         adventure,
         {{{kStoryScene1Scene, kOpeningComicFadeMs}, {kAct1IntroScene, kCutsceneFadeMs}}},
         keyOnDoor,
         kAdventureEndFadeMs},
        {2, adventure, {}, keyOnDoor, kAdventureEndFadeMs},
        {3, hiddenObjects, {{{kStorySceneSpiderScene, kCutsceneFadeMs}}}, lastObjectFound, kHiddenObjectsEndFadeMs},
        {4, adventure, {}, doorTouched, kAdventureEndFadeMs},
        {5, adventure, {}, doorTouched, kAdventureEndFadeMs},
        {6, adventure, {{{kStorySceneBeforeFireScene, kCutsceneFadeMs}}}, keyOnDoor, kAdventureEndFadeMs},
        {7, adventure, {{{kStorySceneAfterFireScene, kCutsceneFadeMs}}}, doorTouched, kAdventureEndFadeMs},
        {8, adventure, {}, ownEnding, kAdventureEndFadeMs},
        {9, hiddenObjects, {}, lastObjectFound, kHiddenObjectsEndFadeMs},
        {10, hiddenObjects, {{kMapPiecesArrival}}, lastObjectFound, kHiddenObjectsEndFadeMs},
        {11, hiddenObjects, {{kMapPiecesArrival}}, lastObjectFound, kHiddenObjectsEndFadeMs},
        {12, adventure, {{kMapPiecesArrival}}, keyOnDoor, kAdventureEndFadeMs},
        {13, adventure, {}, keyOnDoor, kAdventureEndFadeMs},
        {14, adventure, {}, objectPlaced, kAdventureEndFadeMs},
        {15,
         adventure,
         {{{kSnowyFlyingScene, kCutsceneFadeMs}, {kSnowyLakeScene, kCutsceneFadeMs}}},
         doorTouched,
         kAdventureEndFadeMs},
        {16, adventure, {{{kBeforeParkScene, kCutsceneFadeMs}}}, doorTouched, kAdventureEndFadeMs},
        {17, adventure, {}, keyOnDoor, kAdventureEndFadeMs},
        {18, hiddenObjects, {}, lastObjectFound, kHiddenObjectsEndFadeMs},
        {19, adventure, {}, ownEnding, kLevel19EndFadeMs},
        {20, adventure, {{{kAfterParkScene, kCutsceneFadeMs}}}, keyOnDoor, kAdventureEndFadeMs},
        {21, hiddenObjects, {}, lastObjectFound, kHiddenObjectsEndFadeMs},
        {22, adventure, {}, doorTouched, kAdventureEndFadeMs},
        {23, adventure, {}, ownEnding, kLevel23EndFadeMs},
        {24,
         hiddenObjects,
         {{{kStoryAscensionScene, kCutsceneFadeMs}, {kStoryLighthouseScene, kCutsceneFadeMs}}},
         lastObjectFound,
         kHiddenObjectsEndFadeMs},
        {25, hiddenObjects, {}, lastObjectFound, kLastLevelEndFadeMs},
    });
}();

inline constexpr int kFirstLevel = kChapter.front().level;
inline constexpr int kLastLevel = kChapter.back().level;
inline constexpr int kLevelCount = int(kChapter.size());
inline constexpr int kFinishedLevel = kLastLevel + 1;  // the level reached once the last one is solved

// The finished chapter: its "arrivals" are the ending and the credits, and it has no loader.
inline constexpr ChainLevel kFinishedChapter = {
    kFinishedLevel, LevelKind::finished, {{{kStoryHellScene, kEndingFadeMs}, {kCreditsScene, 0}}}, LevelEnd::none, 0};

// The lost levels are a row of their own, 1 to 5, outside the chapter.
inline constexpr int kLostLevelCount = 5;

// The rows run from level 1 on without a gap: a saved game and a new game count from 1.
static_assert(
    [] {
        for (size_t i = 0; i < kChapter.size(); ++i)
            if (kChapter[i].level != 1 + int(i)) return false;
        return true;
    }(),
    "the chapter's rows are levels 1, 2, 3, ... in order");

// How a level may end: a hidden-object level with its last find; an adventure level at a
// door, with a placement or by itself. No level of the chapter is the finished one.
constexpr bool endsAsItsKind(const ChainLevel& row) {
    switch (row.kind) {
        case LevelKind::adventure: return row.end != LevelEnd::lastObjectFound && row.end != LevelEnd::none;
        case LevelKind::hiddenObjects: return row.end == LevelEnd::lastObjectFound;
        case LevelKind::finished: return false;
    }
    return false;
}
static_assert(std::all_of(kChapter.begin(), kChapter.end(), endsAsItsKind), "every level ends by an event of its kind");

// Arrivals fill their places from the first, and every level's end has a fade.
static_assert(std::all_of(kChapter.begin(), kChapter.end(),
                          [](const ChainLevel& row) {
                              return (row.arrivals[0].scene || !row.arrivals[1].scene) && row.endFadeMs > 0;
                          }),
              "every level's arrivals come in order and its end has a fade");

// The kind of a level of the chain, 1 to the finished chapter; adventure for a number outside it.
constexpr LevelKind levelKind(int level) {
    if (level == kFinishedLevel) return LevelKind::finished;
    if (level < kFirstLevel || level > kLastLevel) return LevelKind::adventure;
    return kChapter[size_t(level - kFirstLevel)].kind;
}

constexpr bool isAdventureLevel(int level) {
    return level >= kFirstLevel && level <= kLastLevel && levelKind(level) == LevelKind::adventure;
}

// The levels of one kind in order.
template <LevelKind Kind>
inline constexpr auto kLevelsOfKind = [] {
    constexpr size_t count = size_t(
        std::count_if(kChapter.begin(), kChapter.end(), [](const ChainLevel& row) { return row.kind == Kind; }));
    std::array<int, count> levels{};
    size_t next = 0;
    for (const ChainLevel& row : kChapter)
        if (row.kind == Kind) levels[next++] = row.level;
    return levels;
}();

inline constexpr auto kHiddenObjectLevels = kLevelsOfKind<LevelKind::hiddenObjects>;
inline constexpr auto kAdventureLevels = kLevelsOfKind<LevelKind::adventure>;
static_assert(kHiddenObjectLevels.size() + kAdventureLevels.size() == size_t(kLevelCount),
              "every level of the chapter is an adventure or a hidden-object level");

}  // namespace game
