// One logic frame of 10,000 particles of one smoke-like type: speed with braking, weight, a
// vortex field over them, and the off-screen test (on a screen they never leave, so the count
// holds). The summary turns the frame's time into particle updates a millisecond.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "summary.hpp"

namespace {

constexpr int kParticles = 10000;
constexpr double kFrameMs = engine::Engine::kFrameMs;

void BM_ParticleFrame(benchmark::State& state) {
    engine::Group root;
    engine::ParticleSystem system(root, 1);
    auto group = std::make_shared<engine::Group>();
    root.insert(group);
    group->xScale = group->yScale = 1.25f;  // a zoomed room, as in the levels

    engine::ParticleTypeDef smoke;
    smoke.name = "Smoke";
    smoke.pictures = {"images/levels/level6/smoke4.png"};
    smoke.width = smoke.height = 256;
    smoke.shape = engine::EmissionShape::disc;
    smoke.emissionRadius = 300;
    smoke.velocity = 50;
    smoke.velocityVariation = 25;
    smoke.velocityChange = -0.01f;
    smoke.directionVariation = 180;
    smoke.weight = -0.001f;
    smoke.alpha = 0.25f;
    smoke.fadeInSpeed = 0.5f;
    smoke.scale = 0.1f;
    smoke.scaleVariation = 0.75f;
    smoke.scaleInSpeed = 0.64f;
    smoke.rotationVariation = 360;
    smoke.rotationChange = 30;
    smoke.lifeMs = 1e12;
    smoke.removedOutsideScreen = true;

    auto emitter = system.newEmitter(group.get(), engine::kRunOwner, {.name = "E1", .x = 640, .y = 400});
    // All of them in the first frame, then no more: every measured frame moves the same number.
    emitter->attach(smoke, {.rate = float(kParticles * 60), .durationMs = kFrameMs});
    emitter->start();
    system.addField(engine::kRunOwner, {.position = {640, 400}, .strength = 0.5f, .radius = 400, .rotation = 125});
    const engine::Rect screen{-1e7f, -1e7f, 2e7f, 2e7f};
    system.update(kFrameMs, screen);
    if (system.particleCount() < size_t(kParticles)) return state.SkipWithError("too few particles");

    for (auto _ : state) system.update(kFrameMs, screen);
    if (system.particleCount() < size_t(kParticles)) state.SkipWithError("particles were lost");
}
BENCHMARK(BM_ParticleFrame)->Unit(benchmark::kMicrosecond);

const bool kSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    auto it = r.find("BM_ParticleFrame");
    if (it == r.end() || it->second <= 0) return "";
    char line[160];
    std::snprintf(line, sizeof line, "particles: %.0f updates/ms (%s)", double(kParticles) / (it->second / 1e6),
                  bench::noise(r, "BM_ParticleFrame").c_str());
    return line;
});

}  // namespace
