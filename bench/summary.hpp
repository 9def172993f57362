// After Google Benchmark's table, the bench prints one line per bar. A benchmark file
// registers a summary that reads the measured times of the runs it needs by name.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

// Real time per iteration in nanoseconds, by benchmark name (median when repeated), and
// each run's counters by NAME:COUNTER; NAME:runs is how many runs it had, and when it was
// repeated NAME:stddev and NAME:COUNTER:stddev are the standard deviations.
using Results = std::map<std::string, double>;

// Registers a line maker; it returns "" when the runs it needs were filtered out.
bool addSummary(std::function<std::string(const Results&)> summary);

// The noise of one figure (a run's time, or NAME:COUNTER): "median of 9, sd 2.1 %", or
// "1 run" when it was not repeated.
std::string noise(const Results& results, const std::string& key);
// The same for the two sides of a ratio: "median of 9, sd 2.1 % and 1.8 %".
std::string pairNoise(const Results& results, const std::string& first, const std::string& second);

}  // namespace bench
