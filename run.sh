#!/usr/bin/env bash
# Installs what is missing, builds the game, its content and the benchmarks, and starts the
# game; every argument is passed on to it (see README.md for the command line).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
# The benchmarks (build/wyldmere-bench) come too, unless the build folder was configured
# with -DWYLDMERE_BENCH=OFF.
targets=(wyldmere content)
if grep -q '^WYLDMERE_BENCH:BOOL=ON' build/CMakeCache.txt; then targets+=(wyldmere-bench); fi
cmake --build build --target "${targets[@]}"
exec build/wyldmere "$@"
