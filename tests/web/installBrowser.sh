#!/usr/bin/env bash
# Installs what the browser tests and the web figures need, only when it is missing: Debian's
# chromium, node and npm, and the npm packages of tests/web/package-lock.json into
# tests/web/node_modules (again only when the lock file has changed since the last install).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

packages=()
command -v chromium > /dev/null || [ -n "${WYLDMERE_CHROMIUM:-}" ] || packages+=(chromium)
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)
if [ ${#packages[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "installing: ${packages[*]}"
  $sudo apt-get update -qq
  # Another install may hold the package lock for a while (web.sh, a parallel build).
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq -o DPkg::Lock::Timeout=600 "${packages[@]}"
fi

stamp="$here/node_modules/.installed-lock.json"
if ! cmp -s "$here/package-lock.json" "$stamp"; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/package-lock.json" "$stamp"
fi
