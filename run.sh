#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts it; every argument
# is passed on to the game (see README.md for the command line).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target wyldmere content
exec build/wyldmere "$@"
