// The software renderer's light passes alone (see platform/lightPassWorkload.hpp): filling
// 300 magnified soft particles into a half pass, upright or turned, and adding the pass onto
// a 1600x1000 frame.
#include <benchmark/benchmark.h>

#include "platform/lightPassWorkload.hpp"

namespace {

// Arguments: 0 upright, 1 turned.
void BM_LightPassFill(benchmark::State& state) {
    platform::LightPassWorkload work(state.range(0) != 0);
    for (auto _ : state) work.fill();
}
BENCHMARK(BM_LightPassFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_LightPassAddOnto(benchmark::State& state) {
    platform::LightPassWorkload work(false);
    for (auto _ : state) {
        work.addOnto();
        benchmark::DoNotOptimize(work.frame());
    }
}
BENCHMARK(BM_LightPassAddOnto)->Unit(benchmark::kMicrosecond);

}  // namespace
