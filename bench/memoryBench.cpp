// Resident memory over many round trips between the main menu and a level, on the headless
// platform with the build's content: the game is started, plays one round trip so that
// every cache a first visit fills is filled, then plays a hundred more; what the process
// holds then beyond what it held after the first is the drift. A round trip is the change
// from the menu to the level's loader, every frame until the level is current and touchable,
// and the change back until the menu is. Frames are drawn into a small offscreen surface,
// so textures, texts and their caches live as they do in play without the software
// renderer's filling of large frames.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "benchContent.hpp"
#include "engine/engine.hpp"
#include "game/app/app.hpp"
#include "game/chain/chain.hpp"
#include "game/chain/chapter.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/state/savedState.hpp"
#include "platform/sdlPlatform.hpp"
#include "summary.hpp"

namespace {

constexpr int kRoundTrips = 100;
constexpr double kFadeMs = 1000;              // the menu's change into a loader
constexpr int kMaxFramesPerChange = 60 * 30;  // a change that never ends still ends the run

// Resident set size of this process in KiB, from the kernel's page counts.
long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string documentsDir() {
    std::error_code error;
    const auto dir = std::filesystem::temp_directory_path(error) / "wyldmere-memory-bench";
    std::filesystem::remove_all(dir, error);
    std::filesystem::create_directories(dir, error);
    // The intro was seen: level 1 is entered as on every later visit.
    std::ofstream(dir / game::kIsDemoPassedFile) << "true";
    return dir.string();
}

// Frames until the scene is current and its change is over; false when it never gets there.
bool playUntil(engine::Engine& engine, const std::string& key) {
    for (int frame = 0; frame < kMaxFramesPerChange; ++frame) {
        engine.step();
        engine.render();
        if (engine.scenes().currentKey() == key && !engine.scenes().isChanging()) return true;
    }
    return false;
}

// Arguments: the level of the round trip.
void BM_RoundTripResidentDrift(benchmark::State& state) {
    const int level = int(state.range(0));
    const bool hiddenObjects = game::levelKind(level) == game::LevelKind::hiddenObjects;
    const std::string loader = hiddenObjects ? game::kLoadHiddenObjectsLevelScene : game::kLoadAdventureLevelScene;
    const std::string levelScene = hiddenObjects ? game::kHiddenObjectsLevelScene : game::adventureLevelSceneKey(level);
    engine::Log log([](const std::string&) {});  // the game's console lines are not the bench's
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        platform::SdlPlatform sdl(platform::PlatformDef{.headless = true,
                                                        .windowWidth = 320,
                                                        .windowHeight = 200,
                                                        .contentDir = bench::contentDir(),
                                                        .documentsDir = documentsDir()},
                                  log);
        if (!sdl.isReady()) {
            state.SkipWithError("no headless platform");
            return;
        }
        game::App app(sdl.platform(), engine::EngineDef{.headless = true}, log);
        engine::Engine& engine = app.engine();
        app.start();
        engine.scenes().gotoScene(game::kMainMenuScene);
        const auto roundTrip = [&] {
            app.context().state.currentLevel = level;
            engine.scenes().gotoScene(loader, {kFadeMs, {}});
            if (!playUntil(engine, levelScene)) return false;
            engine.scenes().gotoScene(game::kMainMenuScene, {kFadeMs, {}});
            return playUntil(engine, game::kMainMenuScene);
        };
        const auto start = std::chrono::steady_clock::now();
        if (!playUntil(engine, game::kMainMenuScene) || !roundTrip()) {
            state.SkipWithError("the round trip did not reach its scenes");
            return;
        }
        const long first = residentKiB();
        for (int trip = 0; trip < kRoundTrips; ++trip)
            if (!roundTrip()) {
                state.SkipWithError("a round trip did not reach its scenes");
                return;
            }
        state.counters["residentKiB"] = double(first);
        state.counters["driftKiB"] = double(residentKiB() - first);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_RoundTripResidentDrift)
    ->Arg(1)
    ->Arg(game::kHiddenObjectLevels[0])
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

const bool kSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    std::string text;
    for (int level : {1, int(game::kHiddenObjectLevels[0])}) {
        auto it = r.find("BM_RoundTripResidentDrift/" + std::to_string(level) + ":driftKiB");
        if (it == r.end()) continue;
        const char* kind = game::levelKind(level) == game::LevelKind::hiddenObjects ? "hidden objects" : "adventure";
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "%srss drift: %.0f KiB over %d round trips (main menu, level %d, %s)",
                      text.empty() ? "" : "\n", it->second, kRoundTrips, level, kind);
        text += buffer;
    }
    return text;
});

}  // namespace
