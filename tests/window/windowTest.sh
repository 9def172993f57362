#!/usr/bin/env bash
# The real-window test: plays a scenario in a window under a virtual display (the renderer a
# player's desktop uses), plays it again headless, and holds the window's screenshots against
# the headless ones and against the content, so that what only a window shows stays right.
#   windowTest.sh GAME CONTENT CHECK OUT ending|level1
set -euo pipefail
game=$1 content=$2 check=$3 out=$4 which=$5
here=$(cd "$(dirname "$0")" && pwd)

play() {  # mode: window or headless
  local mode=$1 docs="$out/$which-$1/documents"
  rm -rf "$out/$which-$1" && mkdir -p "$docs"
  case $which in
    ending) printf 26 > "$docs/continueFromLevel.txt" ;;
    level1) printf true > "$docs/isDemoPassed.txt" ;;
  esac
  local args=(--script "$here/$which.txt" --content "$content" --documents "$docs" --screenshot-dir "$out/$which-$mode"
              --seed 7 --window 1280x800)
  if [ "$mode" = window ]; then
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 180 xvfb-run -a -s "-screen 0 1280x800x24" "$game" "${args[@]}"
  else
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" --headless "${args[@]}"
  fi
}

play window
play headless
case $which in
  ending)
    # Particles blend by their own alpha in both: no hard squares in the window.
    # (headless lightens by adding, a window by a true screen blend: about 8 apart; the squares
    # of particles drawn without their alpha put the two near 40 apart).
    "$check" 15 "$out/ending-window/endingSmoke.png" "$out/ending-headless/endingSmoke.png"
    ;;
  level1)
    "$check" 8 "$out/level1-window/batteryTaken.png" "$out/level1-headless/batteryTaken.png"
    # Where the battery lay, the room shows only itself: no labelled ghost of the object.
    "$check" 6 "$out/level1-window/batteryTaken.png" "$content/images/levels/level1/background.jpg" 515 455 70 80
    ;;
esac
