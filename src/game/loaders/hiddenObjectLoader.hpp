// The hidden-object loaders, "scripts.utilities.loadHiddenObjectsLevel" (the chapter's level
// currentLevel) and "scripts.utilities.loadLostLevel" (lost level currentLostLevel): twins
// that show a loading picture and text, build the level at their entry, decode its pictures
// one a frame while the text stands, and hand the level to its scene about six seconds
// later in a HiddenObjectBundle. The back key meanwhile (currentScene "mainMenu") makes them
// release everything they built instead.
//
// Named objects: loadingPicture (levels 9, 10, 11 and every lost level), loadingText, and
// the border pictures. The built objects carry their own names (the objects' ids,
// background, inventory, hintButton) but live outside the loader's view.
#pragma once

#include <functional>
#include <memory>

#include "engine/engine.hpp"
#include "game/loaders/hiddenObject.hpp"

namespace game {

struct RunParts;
struct SceneParts;

// From the entry to the hand-off: a timer, a pause on the text, a last short timer.
inline constexpr double kHiddenObjectLoaderHoldMs = 5000;
inline constexpr double kHiddenObjectLoaderPauseMs = 1000;
inline constexpr double kHiddenObjectLoaderLastMs = 50;
inline constexpr double kHiddenObjectHandOffFadeMs = 2000;

// What tells the twins apart.
struct HiddenObjectLoaderDef {
    HiddenObjectKind kind = HiddenObjectKind::chapterLevel;
    const char* levelScene = nullptr;
    // Lays the loading picture (if any) and the loading text of `level` into the view.
    std::function<std::shared_ptr<engine::Text>(const SceneParts&, engine::Group& view, int level)> layLoadingScreen;
};

// The loader of either row.
std::unique_ptr<engine::Scene> makeHiddenObjectLoader(const RunParts& parts, HiddenObjectLoaderDef def);
// Registered under kLoadHiddenObjectsLevelScene and kLoadLostLevelScene.
std::unique_ptr<engine::Scene> makeLoadHiddenObjectsLevel(const RunParts& parts);
std::unique_ptr<engine::Scene> makeLoadLostLevel(const RunParts& parts);

}  // namespace game
