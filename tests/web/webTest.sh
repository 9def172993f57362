#!/usr/bin/env bash
# The browser test stage: plays the web build (build-web/, made by scripts/web.sh) in Debian's
# headless Chromium as a landscape phone, against the native game (build/wyldmere, made by the
# normal build). It builds nothing; it installs what is missing: Chromium from Debian, and the
# test's npm packages (puppeteer-core, which drives the installed Chromium and downloads no
# browser, and a PNG reader) into tests/web/node_modules from the committed lock file.
# First the checks of how scenarios are scheduled on a page (scenarioTests.js) run on a simulated
# page. Arguments go to webTest.js (--web DIR, --native BINARY, --out DIR). Exits non-zero on a failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/installBrowser.sh"
# How the scenarios are scheduled on a page, checked on a simulated one before the browser.
node --test "$here/scenarioTests.js"
exec node "$here/webTest.js" "$@"
