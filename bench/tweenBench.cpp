// The per-frame update of 1,000 objects that are all being tweened at once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "engine/runtime.hpp"
#include "summary.hpp"

namespace {

constexpr int kObjects = 1000;

void BM_TweenFrame(benchmark::State& state) {
    engine::Log log{[](const std::string&) {}};
    engine::Runtime runtime{log};
    std::vector<std::shared_ptr<engine::Rectangle>> objects;
    double now = 0;
    auto restart = [&](engine::Rectangle& r, int i) {
        // Long tweens on three properties, so that the measured frames never run out of work.
        runtime.tweenTo(engine::kRunOwner, r.ref(), {.time = 1e9, .x = float(i), .rotation = 360.0f, .alpha = 0.5f});
    };
    for (int i = 0; i < kObjects; ++i) {
        objects.push_back(std::make_shared<engine::Rectangle>());
        restart(*objects.back(), i);
    }
    for (auto _ : state) {
        now += 1000.0 / 60.0;
        runtime.updateTweens(now);
    }
    benchmark::DoNotOptimize(objects.front()->x);
}
BENCHMARK(BM_TweenFrame);

const bool kSummary = bench::addSummary([](const bench::Results& r) -> std::string {
    auto it = r.find("BM_TweenFrame");
    if (it == r.end()) return "";
    char line[160];
    std::snprintf(line, sizeof line, "tween frame: %.1f us (%d tweened objects; %s)", it->second / 1000.0, kObjects,
                  bench::noise(r, "BM_TweenFrame").c_str());
    return line;
});

}  // namespace
