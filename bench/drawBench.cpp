// Drawing 1,000 sprites: the engine's whole draw path (walking the display tree into quads,
// then the renderer) against a plain SDL loop that draws the same quads in the same order on
// the same renderer and sets, per quad, what the renderer sets (colour and alpha mods, blend
// mode, rotation and mirroring); and the engine's own work for one frame of those sprites.
// Runs headless, on SDL's software renderer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "benchContent.hpp"
#include "engine/engine.hpp"
#include "platform/rawDrawBaseline.hpp"
#include "platform/sdlPlatform.hpp"
#include "summary.hpp"

namespace {

constexpr int kSprites = 1000;

// A scene of 1,000 animated sprites and pictures, spread over the content area.
struct SpriteField {
    engine::Log log{[](const std::string&) {}};
    platform::SdlPlatform sdl{platform::PlatformDef{.headless = true, .contentDir = bench::contentDir()}, log};
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Group> layer;

    SpriteField() {
        if (!sdl.isReady()) return;
        engine = std::make_unique<engine::Engine>(sdl.platform(), engine::EngineDef{.headless = true}, log);
        layer = engine->display().newGroup(&engine->sceneRoot());
        auto sheet = engine::ImageSheet::grid("images/demo/sheet.png", 128, 128, 4, 512);
        for (int i = 0; i < kSprites; ++i) {
            float x = float(40 + (i * 37) % 1200), y = float(40 + (i * 53) % 720);
            if (i % 4 == 0) {
                auto picture = engine->display().newImageRect(layer.get(), "images/demo/picture.png", 48, 48);
                picture->x = x;
                picture->y = y;
                continue;
            }
            auto sprite = engine->display().newSprite(layer.get(), sheet, {{"spin", {}, 1, 4, 400, 0}});
            sprite->width = sprite->height = 48;
            sprite->x = x;
            sprite->y = y;
            sprite->rotation = float(i % 360);
            sprite->play();
        }
        engine->render();  // loads every texture before anything is timed
    }
};

SpriteField& field() {
    static SpriteField f;
    return f;
}

void BM_DrawEngine(benchmark::State& state) {
    SpriteField& f = field();
    if (!f.engine) return state.SkipWithError("no renderer");
    std::vector<engine::DrawQuad> quads;
    for (auto _ : state) {
        quads.clear();
        f.engine->buildDrawList(quads);
        f.engine->platform().renderer.draw(quads.data(), quads.size());
        platform::flushDrawing(f.sdl);
    }
}
BENCHMARK(BM_DrawEngine)->Unit(benchmark::kMicrosecond);

void BM_DrawRaw(benchmark::State& state) {
    SpriteField& f = field();
    if (!f.engine) return state.SkipWithError("no renderer");
    std::vector<engine::DrawQuad> quads;
    f.engine->buildDrawList(quads);
    platform::RawDrawBaseline raw(f.sdl, quads);
    for (auto _ : state) raw.draw();
}
BENCHMARK(BM_DrawRaw)->Unit(benchmark::kMicrosecond);

// The engine's own part of a frame: logic step (sprites, tweens, timers) and the draw list.
void BM_EngineFrameWork(benchmark::State& state) {
    SpriteField& f = field();
    if (!f.engine) return state.SkipWithError("no renderer");
    std::vector<engine::DrawQuad> quads;
    for (auto _ : state) {
        f.engine->step();
        quads.clear();
        f.engine->buildDrawList(quads);
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(BM_EngineFrameWork)->Unit(benchmark::kMicrosecond);

const bool kSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    auto engineDraw = r.find("BM_DrawEngine"), raw = r.find("BM_DrawRaw");
    if (engineDraw == r.end() || raw == r.end() || raw->second <= 0) return "";
    char line[128];
    std::snprintf(line, sizeof line, "draw ratio engine/raw: %.2f (%d sprites)", engineDraw->second / raw->second,
                  kSprites);
    return line;
});

const bool kFrameSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    auto it = r.find("BM_EngineFrameWork");
    if (it == r.end()) return "";
    char line[128];
    std::snprintf(line, sizeof line, "engine frame work: %.3f ms (%d sprites)", it->second / 1e6, kSprites);
    return line;
});

}  // namespace
