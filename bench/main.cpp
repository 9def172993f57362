// The benchmark runner: Google Benchmark's console table, then one summary line per bar
// (for example "draw ratio engine/raw: 1.08 (1000 sprites)").
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "summary.hpp"

namespace bench {

namespace {
// The list is a function-local static because addSummary runs from initialisers of constants in
// other files, before main and in no fixed order between those files; the first call constructs
// it.
std::vector<std::function<std::string(const Results&)>>& summaries() {
    static std::vector<std::function<std::string(const Results&)>> list;
    return list;
}

// Keeps the per-iteration time of every run, and its counters as NAME:COUNTER, beside
// printing the usual table.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    Results results;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            // Built from the function name and arguments only, without suffixes such as iterations
            // or repeats, so a summary can look up "BM_LoaderLongestFrame/1/0".
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            // The first repetition fills the entry, later ones leave it alone, and the median,
            // reported after them, overwrites it.
            if (aggregate || !results.count(name)) {
                // Stored in nanoseconds whatever unit the benchmark prints: 2.5 in milliseconds
                // becomes 2.5e6, which a summary divides by 1e6 to get milliseconds back.
                results[name] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
                for (const auto& [counter, value] : run.counters) results[name + ":" + counter] = value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    static double multiplier(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1;
        }
    }
};
}  // namespace

bool addSummary(std::function<std::string(const Results&)> summary) {
    summaries().push_back(std::move(summary));
    return true;
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Summaries need the finished results, so they run after the benchmarks, in registration
    // order; an empty string prints no line.
    for (auto& summary : bench::summaries()) {
        std::string line = summary(reporter.results);
        if (!line.empty()) std::printf("%s\n", line.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
