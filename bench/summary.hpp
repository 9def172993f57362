// After Google Benchmark's table, the bench prints one line per bar. A benchmark file
// registers a summary that reads the measured times of the runs it needs by name.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

// Real time per iteration in nanoseconds, by benchmark name (median when repeated), and
// each run's counters by NAME:COUNTER.
using Results = std::map<std::string, double>;

// Registers a line maker; it returns "" when the runs it needs were filtered out.
bool addSummary(std::function<std::string(const Results&)> summary);

}  // namespace bench
