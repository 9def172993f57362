#!/usr/bin/env bash
# Prints the web build's figures, measured in headless Chromium with software GL: download
# sizes raw and gzipped, page load to first frame, and frames a second in the ending and the
# snowy flight. Needs build-web/ (scripts/web.sh) and the native build/wyldmere, whose
# headless runs tell where the touches that reach those scenes go; builds neither.
# Arguments go to tests/web/figures.js (--web DIR, --native BINARY, --out DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
tests/web/installBrowser.sh
exec node tests/web/figures.js "$@"
