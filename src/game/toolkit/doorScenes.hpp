// Where a level's door leads: the first arrival scene of the level behind it, or that
// level's loader when the level has no cutscene of its own in front of it. The door roads
// of every adventure level (a key on its door, a touched door, level 14's placed ruby) go
// through here, all with the same fade.
#pragma once

#include <array>
#include <string>

namespace game {

inline constexpr double kDoorFadeMs = 2000;

struct ArrivalEntry {
    int level;
    const char* scene;
};

// The levels that a door can lead to and that open with a cutscene. The map-pieces screen
// is not among them: it belongs to the way out of a hidden-object level, never to a door.
inline constexpr std::array<ArrivalEntry, 7> kDoorArrivalScenes = {{
    {3, "screens.storySceneSpider"},
    {6, "screens.storySceneBeforeFire"},
    {7, "screens.storySceneAfterFire"},
    {15, "screens.snowyFlying"},
    {16, "screens.beforePark"},
    {20, "screens.afterPark"},
    {24, "screens.storyAscension"},
}};

// The scene a door to `nextLevel` changes to; `toHiddenObjectsLevel` is the door's (or
// key's) own mark that the next level is a hidden-object level.
std::string doorSceneFor(int nextLevel, bool toHiddenObjectsLevel);

}  // namespace game
