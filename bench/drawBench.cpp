// Drawing 1,000 sprites: the engine's whole draw path (walking the display tree into quads,
// then the renderer) against a plain SDL loop that draws the same quads in the same order on
// the same renderer and sets, per quad, what the renderer sets (colour and alpha mods, blend
// mode, rotation and mirroring); and the engine's own work for one frame of those sprites.
// Both sides draw whole frames: clear, the quads, present, so that what a graphics driver
// does only when the frame is presented is counted on both. Each pair runs on SDL's software
// renderer headless and, when there is a display, on the accelerated renderer of a window.
// The first pair turns every sprite, where both sides go through the same SDL call on the
// software renderer; the mixed pair turns them as the game's scenes do, most upright.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchPlatform.hpp"
#include "platform/rawDrawBaseline.hpp"
#include "summary.hpp"

namespace {

using bench::accelerated;
using bench::software;
using bench::Where;

constexpr int kSprites = 1000;
constexpr engine::Color kClear{0, 0, 0, 1};
// In the whole game as ctest plays it, every frame drawn, 13 % of the quads are turned or
// mirrored (116,757 of 889,322, all but 2,277 of them particles): about one in eight.
constexpr int kMixedTurnedEvery = 8;

enum Mix { everyTurned = 0, mixed = 1 };

// A scene of 1,000 animated sprites and pictures, spread over the content area.
struct SpriteField : bench::DrawingEngine {
    std::shared_ptr<engine::Group> layer;

    SpriteField(Where where, Mix mix) : DrawingEngine(where) {
        if (!engine) return;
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
            if (mix == everyTurned)
                sprite->rotation = float(i % 360);
            else if (i % kMixedTurnedEvery == 1)
                sprite->rotation = float(1 + i % 359);
            sprite->play();
        }
        engine->render();  // loads every texture before anything is timed
    }
};

// Made when a benchmark first needs it, so that a filtered run opens no window.
std::unique_ptr<SpriteField>& fieldSlot(Where where, Mix mix) {
    static std::unique_ptr<SpriteField> fields[2][2];
    return fields[where][mix];
}

SpriteField& field(Where where, Mix mix) {
    std::unique_ptr<SpriteField>& slot = fieldSlot(where, mix);
    if (!slot) slot = std::make_unique<SpriteField>(where, mix);
    return *slot;
}

void drawEngine(benchmark::State& state, Mix mix) {
    SpriteField& f = field(Where(state.range(0)), mix);
    if (!f.engine) return state.SkipWithError(f.missing.c_str());
    std::vector<engine::DrawQuad> quads;
    for (auto _ : state) f.drawFrame(quads);
}

void drawRaw(benchmark::State& state, Mix mix) {
    SpriteField& f = field(Where(state.range(0)), mix);
    if (!f.engine) return state.SkipWithError(f.missing.c_str());
    std::vector<engine::DrawQuad> quads;
    f.engine->buildDrawList(quads);
    platform::RawDrawBaseline raw(*f.sdl, quads);
    for (auto _ : state) raw.drawFrame(kClear);
}

void BM_DrawEngine(benchmark::State& state) { drawEngine(state, everyTurned); }
BENCHMARK(BM_DrawEngine)->Arg(software)->Arg(accelerated)->Unit(benchmark::kMicrosecond);
void BM_DrawRaw(benchmark::State& state) { drawRaw(state, everyTurned); }
BENCHMARK(BM_DrawRaw)->Arg(software)->Arg(accelerated)->Unit(benchmark::kMicrosecond);
void BM_DrawMixedEngine(benchmark::State& state) { drawEngine(state, mixed); }
BENCHMARK(BM_DrawMixedEngine)->Arg(software)->Arg(accelerated)->Unit(benchmark::kMicrosecond);
void BM_DrawMixedRaw(benchmark::State& state) { drawRaw(state, mixed); }
BENCHMARK(BM_DrawMixedRaw)->Arg(software)->Arg(accelerated)->Unit(benchmark::kMicrosecond);

// The engine's own part of a frame: logic step (sprites, tweens, timers) and the draw list.
void BM_EngineFrameWork(benchmark::State& state) {
    SpriteField& f = field(software, everyTurned);
    if (!f.engine) return state.SkipWithError(f.missing.c_str());
    std::vector<engine::DrawQuad> quads;
    for (auto _ : state) {
        f.engine->step();
        quads.clear();
        f.engine->buildDrawList(quads);
        benchmark::DoNotOptimize(quads.data());
    }
}
BENCHMARK(BM_EngineFrameWork)->Unit(benchmark::kMicrosecond);

std::string drawRatioLine(const bench::Results& r, Where where, Mix mix) {
    const std::string arg = "/" + std::to_string(int(where));
    const std::string enginePair = mix == mixed ? "BM_DrawMixedEngine" : "BM_DrawEngine";
    const std::string rawPair = mix == mixed ? "BM_DrawMixedRaw" : "BM_DrawRaw";
    auto engineDraw = r.find(enginePair + arg), raw = r.find(rawPair + arg);
    if (engineDraw == r.end() || raw == r.end() || raw->second <= 0) {
        // Only a field that was tried and failed explains itself; a filtered-out run says nothing.
        const SpriteField* tried = fieldSlot(where, mix).get();
        if (tried && !tried->missing.empty()) return "draw ratio engine/raw: accelerated left out: " + tried->missing;
        return "";
    }
    char line[256];
    std::snprintf(line, sizeof line, "draw ratio engine/raw: %.2f (%d sprites%s, %s; %s)",
                  engineDraw->second / raw->second, kSprites,
                  mix == mixed ? (", 1 in " + std::to_string(kMixedTurnedEvery) + " turned").c_str() : "",
                  field(where, mix).rendererName.c_str(), bench::pairNoise(r, enginePair + arg, rawPair + arg).c_str());
    return line;
}

const bool kSummary = bench::addSummary(
    [](const bench::Results& r) { return drawRatioLine(r, software, everyTurned); });
const bool kAcceleratedSummary = bench::addSummary(
    [](const bench::Results& r) { return drawRatioLine(r, accelerated, everyTurned); });
const bool kMixedSummary = bench::addSummary([](const bench::Results& r) { return drawRatioLine(r, software, mixed); });
const bool kMixedAcceleratedSummary = bench::addSummary(
    [](const bench::Results& r) { return drawRatioLine(r, accelerated, mixed); });

const bool kFrameSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    auto it = r.find("BM_EngineFrameWork");
    if (it == r.end()) return "";
    char line[160];
    std::snprintf(line, sizeof line, "engine frame work: %.3f ms (%d sprites; %s)", it->second / 1e6, kSprites,
                  bench::noise(r, "BM_EngineFrameWork").c_str());
    return line;
});

}  // namespace
