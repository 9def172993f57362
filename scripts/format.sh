#!/usr/bin/env bash
# Formats every C++ file of the project with clang-format and the house style of .clang-format.
# With --check it changes nothing and lists the files whose format differs (exit 1 if any).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files -- src tests bench tools | grep -E '\.(cpp|hpp)$')
if [ "${1:-}" = "--check" ]; then
  status=0
  for f in "${files[@]}"; do
    clang-format --style=file "$f" | cmp -s - "$f" || { echo "$f"; status=1; }
  done
  exit $status
fi
clang-format --style=file -i "${files[@]}"
