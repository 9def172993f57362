// Drawing the heaviest particle effects of the game as the cutscenes lay them: the snow of the
// flight over the winter wood (additive, swirled) and the two plumes of ember smoke of the
// ending (screen-blended), each alone on a 1280x800 frame, after long enough for its count to
// have settled. The engine's whole frame (the draw list, clear, the particles, present) is
// timed against the plain SDL loop of the draw benchmark drawing the same quads, on SDL's
// software renderer headless and, with a display, on the accelerated renderer of a window.
// The particle benchmark times their updates; here they stand still, so both sides of a pair
// draw the same frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "benchPlatform.hpp"
#include "game/screens/cutsceneEffects.hpp"
#include "platform/rawDrawBaseline.hpp"
#include "summary.hpp"

namespace {

using bench::accelerated;
using bench::software;
using bench::Where;

constexpr engine::Color kClear{0, 0, 0, 1};
// Longer than either effect's particles live (snow 4 s, smoke 6 s): as many leave as come.
constexpr int kSettleFrames = 60 * 8;

enum Effect { snowyFlight = 0, ending = 1 };

const char* effectName(Effect effect) { return effect == snowyFlight ? "snowy flight" : "ending"; }

// One effect laid in a group of the scene root, as a cutscene lays it on the 1280x800 area.
struct ParticleScene : bench::DrawingEngine {
    std::shared_ptr<engine::Group> view;
    size_t particles = 0;

    ParticleScene(Where where, Effect effect) : DrawingEngine(where) {
        if (!engine) return;
        view = engine->display().newGroup(&engine->sceneRoot());
        const game::EffectDef def = effect == snowyFlight ? game::snowyFlyingSnow() : game::hellSmoke();
        engine::ParticleSystem& system = engine->particles();
        std::vector<std::shared_ptr<engine::ParticleEmitter>> emitters;
        for (const game::EffectEmitter& part : def.emitters) {
            emitters.push_back(system.newEmitter(view.get(), engine::kRunOwner, part.emitter));
            emitters.back()->attach(part.type, part.emission);
        }
        for (engine::FieldDef field : def.centredFields) {
            field.position = {engine->contentWidth() / 2, engine->contentHeight() / 2};
            system.addField(engine::kRunOwner, field);
        }
        for (const auto& emitter : emitters) emitter->start();
        for (int i = 0; i < kSettleFrames; ++i) engine->step();
        for (const auto& emitter : emitters) particles += emitter->particleCount();
        engine->render();  // loads every texture before anything is timed
    }
};

// Made when a benchmark first needs it, so that a filtered run opens no window.
std::unique_ptr<ParticleScene>& sceneSlot(Where where, Effect effect) {
    static std::unique_ptr<ParticleScene> scenes[2][2];
    return scenes[where][effect];
}

ParticleScene& scene(Where where, Effect effect) {
    std::unique_ptr<ParticleScene>& slot = sceneSlot(where, effect);
    if (!slot) slot = std::make_unique<ParticleScene>(where, effect);
    return *slot;
}

// Arguments: the renderer, then the effect.
void BM_ParticleDrawEngine(benchmark::State& state) {
    ParticleScene& s = scene(Where(state.range(0)), Effect(state.range(1)));
    if (!s.engine) return state.SkipWithError(s.missing.c_str());
    std::vector<engine::DrawQuad> quads;
    for (auto _ : state) s.drawFrame(quads);
    state.counters["particles"] = double(s.particles);
}
BENCHMARK(BM_ParticleDrawEngine)
    ->ArgsProduct({{software, accelerated}, {snowyFlight, ending}})
    ->Unit(benchmark::kMicrosecond);

void BM_ParticleDrawRaw(benchmark::State& state) {
    ParticleScene& s = scene(Where(state.range(0)), Effect(state.range(1)));
    if (!s.engine) return state.SkipWithError(s.missing.c_str());
    std::vector<engine::DrawQuad> quads;
    s.engine->buildDrawList(quads);
    platform::RawDrawBaseline raw(*s.sdl, quads);
    for (auto _ : state) raw.drawFrame(kClear);
}
BENCHMARK(BM_ParticleDrawRaw)
    ->ArgsProduct({{software, accelerated}, {snowyFlight, ending}})
    ->Unit(benchmark::kMicrosecond);

std::string particleDrawLine(const bench::Results& r, Where where, Effect effect) {
    const std::string args = "/" + std::to_string(int(where)) + "/" + std::to_string(int(effect));
    const std::string enginePair = "BM_ParticleDrawEngine" + args, rawPair = "BM_ParticleDrawRaw" + args;
    auto engineDraw = r.find(enginePair), raw = r.find(rawPair);
    if (engineDraw == r.end() || raw == r.end() || raw->second <= 0) {
        const ParticleScene* tried = sceneSlot(where, effect).get();
        if (tried && !tried->missing.empty() && effect == snowyFlight)
            return "particle draw ratio engine/raw: accelerated left out: " + tried->missing;
        return "";
    }
    const ParticleScene& s = scene(where, effect);
    char line[256];
    std::snprintf(line, sizeof line, "particle draw ratio engine/raw: %.2f (%s, %zu particles, %s, frame %.2f ms; %s)",
                  engineDraw->second / raw->second, effectName(effect), s.particles, s.rendererName.c_str(),
                  engineDraw->second / 1e6, bench::pairNoise(r, enginePair, rawPair).c_str());
    return line;
}

const bool kSummary = bench::addSummary([](const bench::Results& r) {
    std::string text;
    for (Where where : {software, accelerated})
        for (Effect effect : {snowyFlight, ending})
            if (std::string line = particleDrawLine(r, where, effect); !line.empty())
                text += (text.empty() ? "" : "\n") + line;
    return text;
});

}  // namespace
