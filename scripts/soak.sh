#!/usr/bin/env bash
# Plays the monkey long: builds the game tests of the sanitizer build (build-asan, set up as
# ./test.sh sets it up), then plays the monkey from every start for EVENTS events (default
# 1000000; an event is one frame of monkey play) with SEED (default: taken from the clock and
# printed, so that a finding can be played again). The starts are shared among SOAK_JOBS
# processes (default: every core), each writing build-asan/soak/shard-N.log. Prints the
# events played, the seed, the time taken and what was found; exits non-zero on any finding:
# a crash, a sanitizer report, a "leak:" line, a fault of the game's data or a failed check.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
seed=${2:-$(date +%s)}
jobs=${SOAK_JOBS:-$(nproc)}
for number in "$events" "$seed" "$jobs"; do
  if ! [[ $number =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/soak.sh [EVENTS] [SEED] (whole numbers; SOAK_JOBS too)" >&2
    exit 2
  fi
done

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWYLDMERE_SANITIZE=ON -DWYLDMERE_BENCH=OFF > /dev/null
cmake --build build-asan -j "$jobs" --target game-tests

logs=build-asan/soak
rm -rf "$logs"
mkdir -p "$logs"
echo "== monkey: $events events from every start, seed $seed, $jobs processes"
SECONDS=0
pids=()
for ((shard = 0; shard < jobs; ++shard)); do
  WYLDMERE_MONKEY_SEED=$seed WYLDMERE_MONKEY_EVENTS=$events GTEST_TOTAL_SHARDS=$jobs GTEST_SHARD_INDEX=$shard \
    build-asan/tests/game-tests --gtest_filter='EveryScene/Monkey.*' > "$logs/shard-$shard.log" 2>&1 &
  pids+=($!)
done
crashed=()
for ((shard = 0; shard < jobs; ++shard)); do
  if ! wait "${pids[$shard]}"; then crashed+=("$logs/shard-$shard.log"); fi
done
took=$SECONDS

# The runs' closing lines: "monkey: START seed N played E events, A actions, in G games".
totals=$(cat "$logs"/shard-*.log | awk '/^monkey: .* played [0-9]+ events/ {
  for (i = 1; i < NF; ++i) { if ($(i + 1) == "events,") e += $i; if ($(i + 1) == "actions,") a += $i }
  ++r } END { print r + 0, e + 0, a + 0 }')
read -r runs played actions <<< "$totals"
findings=$(grep -hE 'ERROR: (Address|Leak)Sanitizer|runtime error:|leak:|last fault:|\[  FAILED  \]' \
  "$logs"/shard-*.log | sort -u || true)

echo "== soak summary"
echo "events: $played played over $runs starts ($events each), $actions of them starting an action"
echo "seed: $seed"
echo "time: ${took}s"
if [[ ${#crashed[@]} -eq 0 && -z $findings && $runs -gt 0 ]]; then
  echo "found: nothing"
  exit 0
fi
echo "found:"
[[ $runs -gt 0 ]] || echo "  no start was played"
[[ -z $findings ]] || sed 's/^/  /' <<< "$findings"
# A process that ends with Google Test's closing line failed its checks, named above; one
# cut short crashed in the last run it began.
for log in "${crashed[@]}"; do
  if grep -qE '^\[==========\] [0-9]+ tests? from .* ran' "$log"; then
    echo "  failed: $log (its failures are among the lines above)"
  else
    echo "  crashed: $log, in the run $(grep '^monkey: ' "$log" | grep -v ' played ' | tail -1 | sed 's/^monkey: //')"
  fi
done
echo "play a finding again with WYLDMERE_MONKEY_SEED=$seed WYLDMERE_MONKEY_EVENTS=$events" \
  "build-asan/tests/game-tests --gtest_filter='EveryScene/Monkey.*/START'"
exit 1
