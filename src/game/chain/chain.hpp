// The chain of levels: the roads that the chapter's rows (chapter.hpp) give, so that one
// table says which scene follows which. The roads into the chain (the main menu's "play", "continue" and "new game"),
// the roads out of a solved level (doors, level 14's placed ruby, the levels' own endings, the last find of a
// hidden-object level) and the cutscenes' own successors all read it, so a scene never decides by itself where the
// story goes on.
//
// The chain ends with the finished chapter (the last level + 1), whose "arrivals" are the
// ending and the credits, and which has no loader. A resumed game replays the arrival scenes of the saved level except
// the map-pieces interlude, which belongs to the way from one hidden-object level to the next.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "game/chain/chapter.hpp"
#include "game/chain/sceneKeys.hpp"

namespace game {

// What the intro-seen marker file holds once the opening cutscenes have been seen.
inline constexpr const char* kIntroSeenMarker = "true";

// A scene change: the scene to go to and its fade.
struct Road {
    std::string scene;
    double fadeMs = 0;
    bool operator==(const Road&) const = default;
};

// Every level of the chain in order: the chapter's levels, then the finished chapter.
std::span<const ChainLevel> chainLevels();
// The row of a level; nullptr outside the chain.
const ChainLevel* chainLevel(int level);
// The loader of a level kind; nullptr for the finished chapter.
const char* loaderOf(LevelKind kind);

// The road out of a solved level, once `newLevel` (the next one) is currentLevel: the first
// arrival scene of `newLevel`, or its loader, with the fade of the solved level's end.
// A number that no solved level leads to (level 1, or outside the chain) gets the adventure
// loader with the doors' 2000 ms.
Road nextAfterLevel(int newLevel);
// The main menu's "continue": the resume scene of `currentLevel`, its first arrival scene
// that is replayed or else its loader (the adventure loader for level 1, where "continue" is
// not offered, and for a number outside the chain), fade 2500 ms.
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
