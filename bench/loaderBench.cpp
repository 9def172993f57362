// The loaders' frames, from the change to a loader (the adventure loader, the hidden-object
// loader, the lost-level loader) to the level's first touchable frame, on a fresh headless platform each run (so every
// picture is decoded for the first time) with the build's content folder, or the one that WYLDMERE_BENCH_CONTENT names,
// and SDL_mixer's real decoder for the sounds (on SDL's dummy audio output). Where the level's own scene is not
// registered, a stand-in shows what a level shows first: the room, the inventory bar, the hint button and the room's
// objects.
//
// A frame is timed as the logic step plus the building of its draw list, which is where
// every picture decode, texture upload and text rendering happens; and again with the
// rasterising of its quads, SDL's software renderer filling 1280x800 pixels, which a window
// on a graphics card does not spend but one on the software renderer does. The iteration's
// time is the first; the counter longestDrawnMs, with its own summary line, the second. On a
// loaded machine a drawn frame's wall time takes in the time the game's thread waited for a
// core, so the longest frame by the thread's own CPU time is kept beside it
// (longestDrawnCpuMs): the two part where the machine, not the game, made a frame long.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "benchContent.hpp"
#include "engine/engine.hpp"
#include "game/app/app.hpp"
#include "game/chain/chain.hpp"
#include "game/chain/chapter.hpp"
#include "game/loaders/buildAdventureLevel.hpp"
#include "game/loaders/buildHiddenObjectLevel.hpp"
#include "game/loaders/loaders.hpp"
#include "game/loaders/picturePreload.hpp"
#include "game/state/savedState.hpp"
#include "platform/sdlAudio.hpp"
#include "platform/sdlPlatform.hpp"
#include "summary.hpp"

namespace {

constexpr double kLoaderFadeMs = 1000;  // the change into the loader, as from the main menu
constexpr int kMaxFrames = 60 * 20;     // a loader that never hands over still ends the run

// What a level scene shows in its first frame, for levels whose scene is not written yet.
class LevelStandIn : public engine::Scene {
public:
    void create(const std::any& params) override {
        const auto* bundle = std::any_cast<game::LevelBundle>(&params);
        if (!bundle) return;
        m_bundle = *bundle;
        auto show = [this](const std::shared_ptr<engine::DisplayObject>& object) {
            if (!object) return;
            view().insert(object);
            object->isVisible = true;
        };
        for (const auto& [id, room] : m_bundle.var1) show(room);
        for (const auto& [key, object] : m_bundle.var3.objects)
            if (!object->isPopupObject) show(object->view);
        show(m_bundle.var3.userInterface.inventory);
        show(m_bundle.var3.userInterface.buttonHint);
    }

private:
    game::LevelBundle m_bundle;
};

// Saved files go to a folder of their own, not the player's, emptied for every run; with
// `markerSaved` it holds the intro-seen marker of an earlier run.
std::string documentsDir(bool markerSaved) {
    std::error_code error;
    const auto dir = std::filesystem::temp_directory_path(error) / "wyldmere-loader-bench";
    std::filesystem::remove_all(dir, error);
    std::filesystem::create_directories(dir, error);
    if (markerSaved) std::ofstream(dir / game::kIsDemoPassedFile) << "true";
    return dir.string();
}

// The game on the headless SDL platform, with SDL_mixer decoding the sounds.
struct Game {
    explicit Game(engine::Log& log, bool markerSaved = false)
        : sdl(platform::PlatformDef{.headless = true,
                                    .contentDir = bench::contentDir(),
                                    .documentsDir = documentsDir(markerSaved)},
              log) {
        if (!sdl.isReady()) return;
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audio = std::make_unique<platform::SdlAudioDevice>(bench::contentDir(), log);
        engine::Platform& base = sdl.platform();
        engine::AudioDevice& device = audio->isOpen() ? *audio : base.audio;
        parts.emplace(engine::Platform{base.clock, base.renderer, device, base.events, base.files, base.browser});
        app = std::make_unique<game::App>(*parts, engine::EngineDef{.headless = true}, log);
    }
    bool hasRealAudio() const { return audio && audio->isOpen(); }

    platform::SdlPlatform sdl;
    std::unique_ptr<platform::SdlAudioDevice> audio;
    std::optional<engine::Platform> parts;
    std::unique_ptr<game::App> app;  // last: it goes before the devices it uses
};

struct LoaderRun {
    double longestMs = 0;          // step and draw list
    double longestDrawnMs = 0;     // with the software drawing
    double longestDrawnCpuMs = 0;  // the game's thread's own time, drawing included
    int longestAt = 0;             // frame of the longest, counted from the change to the loader
    int longestDrawnAt = 0;
    int frames = 0;
    bool reachedLevel = false;
    bool realAudio = false;
};

// Which loader a run goes through, into which level scene.
struct Road {
    game::LevelKind kind = game::LevelKind::adventure;
    bool lostLevel = false;
    int level = 0;

    const char* loader() const {
        if (lostLevel) return game::kLoadLostLevelScene;
        return kind == game::LevelKind::adventure ? game::kLoadAdventureLevelScene : game::kLoadHiddenObjectsLevelScene;
    }
    std::string levelScene() const {
        if (lostLevel) return game::kLostLevelScene;
        return kind == game::LevelKind::adventure ? game::adventureLevelSceneKey(level)
                                                  : game::kHiddenObjectsLevelScene;
    }
};

// One whole road from the change to the loader to the level's first touchable frame.
LoaderRun runLoader(const Road& road, bool markerSaved, engine::Log& log) {
    Game game(log, markerSaved);
    if (!game.app) return {};
    engine::Engine& engine = game.app->engine();
    game::registerLoaders(game::levelParts(game.app->context()));
    const std::string levelKey = road.levelScene();
    if (!engine.scenes().hasScene(levelKey))
        engine.scenes().registerScene(levelKey, [] { return std::make_unique<LevelStandIn>(); });
    game.app->start();
    engine.step();
    engine.render();  // the shell's first frame is not the loader's
    game::GameState& gameState = game.app->context().state;
    (road.lostLevel ? gameState.currentLostLevel : gameState.currentLevel) = road.level;
    engine.scenes().gotoScene(road.loader(), {kLoaderFadeMs, {}});

    using Clock = std::chrono::steady_clock;
    auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    auto threadMs = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    };
    engine::Renderer& renderer = engine.platform().renderer;
    std::vector<engine::DrawQuad> quads;
    LoaderRun run;
    run.realAudio = game.hasRealAudio();
    bool touchable = false;
    while (!touchable && run.frames < kMaxFrames) {
        const auto start = Clock::now();
        const double startCpu = threadMs();
        engine.step();
        renderer.setContentScale(engine.letterbox().scale());
        quads.clear();
        engine.buildDrawList(quads);
        const double work = msSince(start);
        renderer.beginFrame({0, 0, 0, 1});
        renderer.draw(quads.data(), quads.size());
        renderer.endFrame();
        const double drawn = msSince(start);
        run.longestDrawnCpuMs = std::max(run.longestDrawnCpuMs, threadMs() - startCpu);
        if (work > run.longestMs) {
            run.longestMs = work;
            run.longestAt = run.frames;
        }
        if (drawn > run.longestDrawnMs) {
            run.longestDrawnMs = drawn;
            run.longestDrawnAt = run.frames;
        }
        ++run.frames;
        // Drawn once after the level is in and the change is over: its first touchable frame.
        touchable = run.reachedLevel;
        run.reachedLevel = engine.scenes().currentKey() == levelKey && !engine.scenes().isChanging();
    }
    return run;
}

// How many of the pictures that the loader builds for the level the content folder holds.
std::pair<int, int> picturesPresent(const Road& road, engine::Log& log) {
    Game game(log);
    if (!game.app) return {0, 0};
    engine::Engine& engine = game.app->engine();
    game::PicturePreload pictures(engine.display().renderer());
    if (road.kind == game::LevelKind::adventure) {
        game::LevelBundle bundle = game::buildAdventureLevel(game::levelParts(game.app->context()), road.level);
        for (const auto& [id, room] : bundle.var1) pictures.add(*room);
        for (const auto& [id, popup] : bundle.var2) pictures.add(*popup);
        for (const auto& [key, object] : bundle.var3.objects) pictures.add(*object->view);
        if (bundle.var3.userInterface.inventory) pictures.add(*bundle.var3.userInterface.inventory);
        if (bundle.var3.userInterface.buttonHint) pictures.add(*bundle.var3.userInterface.buttonHint);
        game::releaseLevelBundle(engine, bundle);
    } else {
        game::HiddenObjectBundle bundle = game::buildHiddenObjectLevel(game::levelParts(game.app->context()),
                                                                       road.lostLevel
                                                                           ? game::HiddenObjectKind::lostLevel
                                                                           : game::HiddenObjectKind::chapterLevel,
                                                                       road.level);
        for (const auto& object : bundle.var5) pictures.add(*object->view);
        if (bundle.var6.inventory) pictures.add(*bundle.var6.inventory);
        if (bundle.var6.hint) pictures.add(*bundle.var6.hint);
        game::releaseHiddenObjectBundle(bundle);
    }
    int present = 0;
    for (const std::string& path : pictures.paths())
        present += std::filesystem::exists(bench::contentDir() + "/" + path);
    return {present, int(pictures.paths().size())};
}

void runRoad(benchmark::State& state, const Road& road, bool markerSaved) {
    engine::Log log{[](const std::string&) {}};
    LoaderRun run;
    for (auto _ : state) {
        run = runLoader(road, markerSaved, log);
        if (!run.reachedLevel) return state.SkipWithError("the level was not reached");
        state.SetIterationTime(run.longestMs / 1000);
    }
    const auto [present, total] = picturesPresent(road, log);
    state.counters["longestDrawnMs"] = run.longestDrawnMs;
    state.counters["longestAt"] = run.longestAt;
    state.counters["longestDrawnAt"] = run.longestDrawnAt;
    state.counters["longestDrawnCpuMs"] = run.longestDrawnCpuMs;
    state.counters["frames"] = run.frames;
    state.counters["pictures"] = total;
    state.counters["picturesPresent"] = present;
    state.counters["realAudio"] = run.realAudio;
}

// The iteration's time is the run's longest frame, so that the table and the summary show
// it. Arguments: the level, and whether the intro-seen marker was saved by an earlier run
// (entering level 1 for the first time writes it, with an fsync, in the entry frame).
void BM_LoaderLongestFrame(benchmark::State& state) {
    runRoad(state, {.level = int(state.range(0))}, state.range(1) != 0);
}
// Level 1 entered for the very first time, then every adventure level as a player reaches it.
void everyAdventureLevel(benchmark::internal::Benchmark* bench) {
    bench->Args({1, 0});
    for (int level : game::kAdventureLevels) bench->Args({level, 1});
}
BENCHMARK(BM_LoaderLongestFrame)
    ->Apply(everyAdventureLevel)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

// The hidden-object loaders into their real scenes. Arguments: lost level (1) or the
// chapter's (0), and the level.
void BM_HiddenObjectLoaderLongestFrame(benchmark::State& state) {
    runRoad(state,
            {.kind = game::LevelKind::hiddenObjects, .lostLevel = state.range(0) != 0, .level = int(state.range(1))},
            false);
}
// Every hidden-object level of the chapter, then every lost level.
void everyHiddenObjectLevel(benchmark::internal::Benchmark* bench) {
    for (int level : game::kHiddenObjectLevels) bench->Args({0, level});
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost) bench->Args({1, lost});
}
BENCHMARK(BM_HiddenObjectLoaderLongestFrame)
    ->Apply(everyHiddenObjectLevel)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);

const bool kSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    struct Line {
        std::string run;
        std::string label;
    };
    std::vector<Line> lines = {{"BM_LoaderLongestFrame/1/0", "level 1, first entry"}};
    for (int level : game::kAdventureLevels)
        lines.push_back({"BM_LoaderLongestFrame/" + std::to_string(level) + "/1", "level " + std::to_string(level)});
    for (int level : game::kHiddenObjectLevels)
        lines.push_back(
            {"BM_HiddenObjectLoaderLongestFrame/0/" + std::to_string(level), "level " + std::to_string(level)});
    for (int lost = 1; lost <= game::kLostLevelCount; ++lost)
        lines.push_back(
            {"BM_HiddenObjectLoaderLongestFrame/1/" + std::to_string(lost), "lost level " + std::to_string(lost)});
    std::string text;
    auto add = [&text](const char* format, auto... values) {
        char buffer[160];
        std::snprintf(buffer, sizeof buffer, format, values...);
        text += (text.empty() ? "" : "\n") + std::string(buffer);
    };
    for (const Line& line : lines)
        if (auto it = r.find(line.run); it != r.end())
            add("loader longest frame: %.2f ms (%s; %s)", it->second / 1e6, line.label.c_str(),
                bench::noise(r, line.run).c_str());
    // Drawn on SDL's software renderer at 1280x800, as a window without a graphics card draws.
    for (const Line& line : lines)
        if (auto it = r.find(line.run + ":longestDrawnMs"); it != r.end())
            add("loader longest drawn frame: %.2f ms (%s, frame %.0f; %s; its thread's longest %.2f ms of CPU)",
                it->second, line.label.c_str(), r.at(line.run + ":longestDrawnAt"),
                bench::noise(r, line.run + ":longestDrawnMs").c_str(), r.at(line.run + ":longestDrawnCpuMs"));
    return text;
});

}  // namespace
