#!/usr/bin/env bash
# Searches for inputs that break a reader of outside input: builds the fuzz targets with
# clang (build-fuzz), then runs each for SECONDS (default 60) from a copy of its seed
# corpus, so that the inputs it finds stay in build-fuzz/corpus and the seeds are unchanged.
# A crash, a hang or a sanitizer report is kept in build-fuzz/crashes/NAME/; copy it into
# tests/fuzz/corpus/NAME/ with the fix, so that ./test.sh runs it from then on.
# Prints one line per target: its runs, executions per second and what it found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DWYLDMERE_FUZZ=ON -DWYLDMERE_BENCH=OFF > /dev/null
cmake --build build-fuzz -j "$jobs"

status=0
summary=()
for seeds in tests/fuzz/corpus/*/; do
  name=$(basename "$seeds")
  work=build-fuzz/corpus/$name
  crashes=build-fuzz/crashes/$name
  log=build-fuzz/fuzz-$name.log
  mkdir -p "$work" "$crashes"
  cp -n "$seeds"* "$work"/ 2>/dev/null || true
  echo "== fuzzing $name for ${seconds}s"
  if build-fuzz/tests/fuzz/fuzz-"$name" "$work" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes"/ > "$log" 2>&1; then
    found="nothing found"
  else
    found="FOUND A FAULT: see $log and $crashes"
    status=1
  fi
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  speed=$(grep -oE '^stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
  summary+=("$name: $runs runs in ${seconds}s, $speed exec/s, $found")
done
echo "== fuzz summary"
printf '%s\n' "${summary[@]}"
exit $status
