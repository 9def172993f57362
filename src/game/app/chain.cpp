// Looking up the resume table.
#include "game/app/chain.hpp"

#include <algorithm>

namespace game {

// Scans the resume table for the saved level; one it does not hold, such as 1, gets the adventure
// loader.
std::string continueSceneFor(int currentLevel) {
    auto it = std::find_if(kResumeScenes.begin(), kResumeScenes.end(),
                           [currentLevel](const ResumeEntry& e) { return e.currentLevel == currentLevel; });
    return it == kResumeScenes.end() ? kLoadAdventureLevelScene : it->scene;
}

}  // namespace game
