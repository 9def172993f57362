#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal build and
# in an AddressSanitizer + UndefinedBehaviorSanitizer build; then runs every fuzz target
# once over its seed corpus (a clang build of the readers alone; scripts/fuzz.sh searches
# for new inputs); last, builds the web version (scripts/web.sh, its libraries cached outside
# the clone) and plays it by touch in headless Chromium against the native game. Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== normal build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build"
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DWYLDMERE_SANITIZE=ON -DWYLDMERE_BENCH=OFF
echo "== fuzz regression"
run_suite build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWYLDMERE_FUZZ=ON -DWYLDMERE_BENCH=OFF
echo "== web build and browser test"
scripts/web.sh
tests/web/webTest.sh
