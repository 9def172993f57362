// The benchmark runner: Google Benchmark's console table, then one summary line per bar
// (for example "draw ratio engine/raw: 1.08 (1000 sprites, software; 1 run each)"), each with
// the noise of its runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "summary.hpp"

namespace bench {

namespace {
// The list is built on first use, because other files call addSummary while their namespace-scope
// constants initialise, possibly before this file's own statics would exist.
std::vector<std::function<std::string(const Results&)>>& summaries() {
    static std::vector<std::function<std::string(const Results&)>> list;
    return list;
}

// Keeps the per-iteration time of every run, and its counters as NAME:COUNTER, beside
// printing the usual table.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Times are nanoseconds per iteration under names such as "BM_DrawEngine/0"; counters keep the
    // value they were reported with.
    Results results;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median" && run.aggregate_name != "stddev") continue;
            // Built from the function name and arguments alone, so settings such as a fixed
            // iteration count or manual time stay out of the keys that the summaries look up.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            // Counts single repetitions only; the median and stddev rows would otherwise inflate
            // the number that noise() prints.
            if (!aggregate) results[name + ":runs"] += 1;
            if (aggregate && run.aggregate_name == "stddev") {
                results[name + ":stddev"] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
                for (const auto& [counter, value] : run.counters) results[name + ":" + counter + ":stddev"] = value;
            } else if (aggregate || !results.count(name)) {
                results[name] = run.GetAdjustedRealTime() * multiplier(run.time_unit);
                for (const auto& [counter, value] : run.counters) results[name + ":" + counter] = value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

private:
    // The adjusted time comes in the benchmark's own unit: 2.5 in milliseconds is stored as 2.5e6.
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

// Returns true so that a namespace-scope constant can be initialised with the call, which
// registers the summary before main starts.
bool addSummary(std::function<std::string(const Results&)> summary) {
    summaries().push_back(std::move(summary));
    return true;
}

namespace {
double valueOf(const Results& results, const std::string& key) {
    auto it = results.find(key);
    return it == results.end() ? 0 : it->second;
}

// The run's name: the key up to its counter.
std::string runOf(const std::string& key) { return key.substr(0, key.find(':')); }

// A median of 200 with a stddev of 5 gives "2.5 %"; a missing or zero median gives "0.0 %" instead
// of a division by zero.
std::string relativeDeviation(const Results& results, const std::string& key) {
    const double median = valueOf(results, key);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", median > 0 ? 100 * valueOf(results, key + ":stddev") / median : 0.0);
    return text;
}
}  // namespace

// The key may name a counter, as in NAME:COUNTER: the run count is looked up under the bare name,
// the deviation under the whole key.
std::string noise(const Results& results, const std::string& key) {
    const int runs = int(valueOf(results, runOf(key) + ":runs"));
    if (runs <= 1) return "1 run";
    return "median of " + std::to_string(runs) + ", sd " + relativeDeviation(results, key);
}

std::string pairNoise(const Results& results, const std::string& first, const std::string& second) {
    // The smaller count speaks for both sides, and a side without results counts as 0.
    const int runs = int(std::min(valueOf(results, runOf(first) + ":runs"), valueOf(results, runOf(second) + ":runs")));
    if (runs <= 1) return "1 run each";
    return "median of " + std::to_string(runs) + ", sd " + relativeDeviation(results, first) + " and "
           + relativeDeviation(results, second);
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto& summary : bench::summaries()) {
        std::string line = summary(reporter.results);
        // A summary whose benchmarks were filtered out returns an empty string and prints nothing.
        if (!line.empty()) std::printf("%s\n", line.c_str());
    }
    benchmark::Shutdown();
    return 0;
}
