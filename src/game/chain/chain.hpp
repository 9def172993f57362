// The chain of levels: the one table that says which scene follows which. Every level has
// the arrival scenes shown in order between the end of the level before and its
// loader, the event that ends it and the fade of the scene change that event starts. The
// roads into the chain (the main menu's "play", "continue" and "new game"), the roads out
// of a solved level (doors, level 14's placed ruby, the levels' own endings, the last find
// of a hidden-object level) and the cutscenes' own successors all read it, so a scene
// never decides by itself where the story goes on.
//
// Level 26 is the finished chapter: its "arrivals" are the ending and the credits, and it
// has no loader. A resumed game replays the arrival scenes of the saved level except the
// map-pieces interlude, which belongs to the way from one hidden-object level to the next.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "game/chain/sceneKeys.hpp"
#include "game/setup/levelKinds.hpp"

namespace game {

// What the intro-seen marker file holds once the opening cutscenes have been seen.
inline constexpr const char* kIntroSeenMarker = "true";

// The event that ends a level.
enum class LevelEnd {
    keyOnDoor,        // a key brought to the door (openDoorWithObject)
    doorTouched,      // a door object or area touched (openDoor)
    objectPlaced,     // level 14: the ruby set into its socket
    ownEnding,        // the level script ends itself after its delays
    lastObjectFound,  // the hidden-object scene's last find
    none,             // 26: the credits' back button returns to the main menu
};

// One scene on the way into a level, with the fade of the change to whatever follows it.
struct Arrival {
    const char* scene = nullptr;
    double leaveFadeMs = 0;
};

struct ChainLevel {
    int level;                        // its kind is levelKind(level)
    std::array<Arrival, 2> arrivals;  // in order; unused places have no scene
    LevelEnd end;
    double endFadeMs;  // the fade of the change that the end starts; 0 for none
};

// A scene change: the scene to go to and its fade.
struct Road {
    std::string scene;
    double fadeMs = 0;
    bool operator==(const Road&) const = default;
};

// Every level of the chain, 1 to 26, in order.
std::span<const ChainLevel> chainLevels();
// The row of a level; nullptr outside 1 to 26.
const ChainLevel* chainLevel(int level);
// The loader of a level kind; nullptr for the finished chapter.
const char* loaderOf(LevelKind kind);

// The road out of a solved level, once `newLevel` (the next one) is currentLevel: the first
// arrival scene of `newLevel`, or its loader, with the fade of the solved level's end.
// A number that no solved level leads to (outside 2 to 26) gets the adventure loader with
// the doors' 2000 ms.
Road nextAfterLevel(int newLevel);
// The main menu's "continue": the resume scene of `currentLevel` (the adventure loader for
// a level the resume table does not hold), fade 2500 ms.
Road resumeRoad(int currentLevel);
// The resume scene alone.
std::string continueSceneFor(int currentLevel);
// The main menu's "play" while currentLevel is 1, given the intro-seen marker file's
// content: the adventure loader when it holds exactly "true", else the opening cutscenes.
Road playRoad(const std::string& introSeenMarker);
// A confirmed new game: the opening cutscenes.
Road newGameRoad();
// What follows the arrival scene `key` on the way into `currentLevel`: the level's next
// arrival scene or its loader. A scene that is no arrival of `currentLevel` goes on as in
// the last level whose arrivals hold it. nullopt for a scene the chain does not hold, and
// for the credits, after which the chain is over.
std::optional<Road> afterCutscene(const std::string& key, int currentLevel);

}  // namespace game
