// Drawing 1,000 sprites: the engine's whole draw path (walking the display tree into quads,
// then the renderer) against a plain SDL loop that draws the same quads in the same order on
// the same renderer and sets, per quad, what the renderer sets (colour and alpha mods, blend
// mode, rotation and mirroring); and the engine's own work for one frame of those sprites.
// Both sides draw whole frames: clear, the quads, present, so that what a graphics driver
// does only when the frame is presented is counted on both. Each pair runs on SDL's software
// renderer headless and, when there is a display, on the accelerated renderer of a window.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "benchContent.hpp"
#include "engine/engine.hpp"
#include "platform/rawDrawBaseline.hpp"
#include "platform/sdlPlatform.hpp"
#include "summary.hpp"

namespace {

constexpr int kSprites = 1000;
constexpr engine::Color kClear{0, 0, 0, 1};

enum Where { software = 0, accelerated = 1 };

// A scene of 1,000 animated sprites and pictures, spread over the content area.
struct SpriteField {
    std::string lastLine;
    engine::Log log{[this](const std::string& line) { lastLine = line; }};
    std::unique_ptr<platform::SdlPlatform> sdl;
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::Group> layer;
    std::string rendererName;
    std::string missing;  // why there is no field, for the summary

    explicit SpriteField(Where where) {
        if (where == accelerated) {
            // A software GL driver's per-frame buffers would otherwise go back to the system
            // at every frame's end and fault in again at the next, a cost of the allocator's
            // state that swamps the drawing and lands on either side by chance.
            mallopt(M_TRIM_THRESHOLD, 1 << 30);
            mallopt(M_MMAP_THRESHOLD, 32 << 20);
            // SDL would otherwise draw on its display-less EGL driver, which presents nowhere.
            if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
                missing = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
                return;
            }
            // A present that waits for the display's refresh would time the refresh on both sides.
            setenv("SDL_RENDER_VSYNC", "0", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
        }
        sdl = std::make_unique<platform::SdlPlatform>(platform::PlatformDef{.headless = where == software,
                                                                            .contentDir = bench::contentDir()},
                                                      log);
        if (!sdl->isReady()) {
            missing = "no window (" + lastLine + ")";
            return;
        }
        rendererName = sdl->rendererName();
        if (where == accelerated && rendererName == "software") {
            missing = "the window has no accelerated renderer";
            return;
        }
        engine = std::make_unique<engine::Engine>(sdl->platform(), engine::EngineDef{.headless = true}, log);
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

// Made when a benchmark first needs it, so that a filtered run opens no window.
std::unique_ptr<SpriteField>& fieldSlot(Where where) {
    static std::unique_ptr<SpriteField> fields[2];
    return fields[where];
}

SpriteField& field(Where where) {
    std::unique_ptr<SpriteField>& slot = fieldSlot(where);
    if (!slot) slot = std::make_unique<SpriteField>(where);
    return *slot;
}

void BM_DrawEngine(benchmark::State& state) {
    SpriteField& f = field(Where(state.range(0)));
    if (!f.engine) return state.SkipWithError(f.missing.c_str());
    engine::Renderer& renderer = f.engine->platform().renderer;
    std::vector<engine::DrawQuad> quads;
    for (auto _ : state) {
        quads.clear();
        f.engine->buildDrawList(quads);
        renderer.beginFrame(kClear);
        renderer.draw(quads.data(), quads.size());
        renderer.endFrame();
    }
}
BENCHMARK(BM_DrawEngine)->Arg(software)->Arg(accelerated)->Unit(benchmark::kMicrosecond);

void BM_DrawRaw(benchmark::State& state) {
    SpriteField& f = field(Where(state.range(0)));
    if (!f.engine) return state.SkipWithError(f.missing.c_str());
    std::vector<engine::DrawQuad> quads;
    f.engine->buildDrawList(quads);
    platform::RawDrawBaseline raw(*f.sdl, quads);
    for (auto _ : state) raw.drawFrame(kClear);
}
BENCHMARK(BM_DrawRaw)->Arg(software)->Arg(accelerated)->Unit(benchmark::kMicrosecond);

// The engine's own part of a frame: logic step (sprites, tweens, timers) and the draw list.
void BM_EngineFrameWork(benchmark::State& state) {
    SpriteField& f = field(software);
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

std::string drawRatioLine(const bench::Results& r, Where where) {
    const std::string arg = "/" + std::to_string(int(where));
    auto engineDraw = r.find("BM_DrawEngine" + arg), raw = r.find("BM_DrawRaw" + arg);
    if (engineDraw == r.end() || raw == r.end() || raw->second <= 0) {
        // Only a field that was tried and failed explains itself; a filtered-out run says nothing.
        const SpriteField* tried = fieldSlot(where).get();
        if (tried && !tried->missing.empty()) return "draw ratio engine/raw: accelerated left out: " + tried->missing;
        return "";
    }
    char line[160];
    std::snprintf(line, sizeof line, "draw ratio engine/raw: %.2f (%d sprites, %s)", engineDraw->second / raw->second,
                  kSprites, field(where).rendererName.c_str());
    return line;
}

const bool kSummary = bench::addSummary([](const bench::Results& r) { return drawRatioLine(r, software); });
const bool kAcceleratedSummary = bench::addSummary(
    [](const bench::Results& r) { return drawRatioLine(r, accelerated); });

const bool kFrameSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    auto it = r.find("BM_EngineFrameWork");
    if (it == r.end()) return "";
    char line[128];
    std::snprintf(line, sizeof line, "engine frame work: %.3f ms (%d sprites)", it->second / 1e6, kSprites);
    return line;
});

}  // namespace
