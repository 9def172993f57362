// The chain of levels: which scene the game goes to when the player resumes a saved game.
// The resume table names the first arrival scene of each saved level, or its loader when
// the level has none to replay; the map-pieces interlude is never replayed, since it only
// belongs to the way from one hidden-object level to the next.
#pragma once

#include <array>
#include <string>

namespace game {

inline constexpr const char* kStoryScene1Scene = "screens.storyScene1";
inline constexpr const char* kLoadAdventureLevelScene = "scripts.utilities.loadAdventureLevel";
inline constexpr const char* kLoadHiddenObjectsLevelScene = "scripts.utilities.loadHiddenObjectsLevel";

inline constexpr double kContinueFadeMs = 2500;  // the main menu's "continue"

struct ResumeEntry {
    int currentLevel;
    const char* scene;
};

// Every level a saved game can hold, 2 to 26 (26: the chapter is finished and the ending
// plays again).
inline constexpr std::array<ResumeEntry, 25> kResumeScenes = {{
    {2, kLoadAdventureLevelScene},
    {3, "screens.storySceneSpider"},
    {4, kLoadAdventureLevelScene},
    {5, kLoadAdventureLevelScene},
    {6, "screens.storySceneBeforeFire"},
    {7, "screens.storySceneAfterFire"},
    {8, kLoadAdventureLevelScene},
    {9, kLoadHiddenObjectsLevelScene},
    {10, kLoadHiddenObjectsLevelScene},
    {11, kLoadHiddenObjectsLevelScene},
    {12, kLoadAdventureLevelScene},
    {13, kLoadAdventureLevelScene},
    {14, kLoadAdventureLevelScene},
    {15, "screens.snowyFlying"},
    {16, "screens.beforePark"},
    {17, kLoadAdventureLevelScene},
    {18, kLoadHiddenObjectsLevelScene},
    {19, kLoadAdventureLevelScene},
    {20, "screens.afterPark"},
    {21, kLoadHiddenObjectsLevelScene},
    {22, kLoadAdventureLevelScene},
    {23, kLoadAdventureLevelScene},
    {24, "screens.storyAscension"},
    {25, kLoadHiddenObjectsLevelScene},
    {26, "screens.storyHell"},
}};

// The scene that "continue" goes to for the saved level; the adventure loader for a level
// the table does not hold.
std::string continueSceneFor(int currentLevel);

}  // namespace game
