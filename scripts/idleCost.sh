#!/usr/bin/env bash
# What the game costs while nothing moves: the share of one core that the game's process
# (every thread of it, the graphics driver's included) takes over ten seconds of a settled
# screen in a 1280x800 window under a virtual display (Xvfb), on the renderer SDL chooses
# (Mesa's software GL there) and on SDL's software renderer. Two screens: the main menu, ten
# seconds after start-up, and a still room, reached from the menu by the player's two taps
# (play, continue) and measured once its loader has handed it over and it has settled.
# The taps are the mouse's, sent with xdotool at the places where a headless recording of the
# same taps touched. Needs build/wyldmere and its content (scripts/figures.sh builds both).
#   scripts/idleCost.sh [LEVEL]   # the room: an adventure level, saved as reached (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
level=${1:-2}
game=build/wyldmere
settleSeconds=10  # from the start, or from the last tap, until the screen is still
measureSeconds=10

if [ "${IDLE_COST_INSIDE:-}" != 1 ]; then
  for tool in xvfb-run xdotool; do
    command -v "$tool" > /dev/null || { echo "idle cost: $tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
  done
  [ -x "$game" ] || { echo "idle cost: $game is missing (build it first)"; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # Where play and continue are: the touches of a headless run that taps them, recorded.
  mkdir -p "$work/probe" "$work/probeDocuments"
  printf '%s\n' "$level" > "$work/probeDocuments/continueFromLevel.txt"
  printf 'true' > "$work/probeDocuments/isDemoPassed.txt"
  printf 'wait 6520\ntap play\nwait 1000\ntap continue\n' > "$work/probe/taps.txt"
  SDL_VIDEODRIVER=dummy $game --headless --script "$work/probe/taps.txt" --documents "$work/probeDocuments" \
    --record "$work/probe/recorded.txt" > "$work/probe/out.txt" 2>&1 \
    || { echo "idle cost: the menu does not lead to level $level by play and continue:"; cat "$work/probe/out.txt"; exit 1; }
  mapfile -t taps < <(awk '$1 == "touch" && $2 == "began" { print $4, $5 }' "$work/probe/recorded.txt")
  [ ${#taps[@]} -eq 2 ] || { echo "idle cost: the menu's buttons were not found"; exit 1; }
  for driver in chosen software; do
    renderer=()
    if [ "$driver" = software ]; then renderer=(SDL_RENDER_DRIVER=software); fi
    env "${renderer[@]}" IDLE_COST_INSIDE=1 IDLE_COST_WORK="$work" IDLE_COST_LEVEL="$level" \
      IDLE_COST_TAPS="${taps[*]}" xvfb-run -a -s "-screen 0 1600x1000x24" "$0"
  done
  exit 0
fi

# Inside the virtual display: one run of the game for the menu, one for the room.
export SDL_AUDIODRIVER=dummy
work=$IDLE_COST_WORK
read -r playX playY continueX continueY <<< "$IDLE_COST_TAPS"

# Clock ticks of user and system time the process has had, all its threads together.
cpuTicks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The share of a core the process takes over the measuring time, with the renderer's name.
measure() {
  local pid=$1 what=$2 before after
  before=$(cpuTicks "$pid")
  sleep "$measureSeconds"
  after=$(cpuTicks "$pid")
  python3 -c "import os; t = os.sysconf('SC_CLK_TCK'); \
print(f'idle cost: {($after - $before) / t / $measureSeconds * 100:.1f} % of a core ($what, ${SDL_RENDER_DRIVER:-chosen} renderer, ${measureSeconds} s)')"
}

# Taps with the mouse at content point (x, y): the 1280x800 window shows the content 1:1.
tap() {
  local window
  window=$(xdotool search --name '^Wyldmere$' | head -1)
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

# Starts the game on documents folder $1, its process id in $pid; its frame times go to $1.json,
# which tells, once it has ended, which scenes it showed.
start() {
  $game --window 1280x800 --documents "$1" --stats "$1.json" > "$work/game.log" 2>&1 &
  pid=$!
}

# Ends the game as the window's closing would, and checks that it showed scene $2.
stop() {
  kill "$1"
  wait "$1" || true
  python3 -c "import json, sys; scenes = [s['scene'] for s in json.load(open('$documents.json'))['scenes']]; \
sys.exit(0 if '$2' in scenes else f'idle cost: $2 was never shown, only {scenes}')"
}

documents="$work/menu-$RANDOM"
mkdir -p "$documents"
start "$documents"
sleep "$settleSeconds"
measure "$pid" "main menu"
stop "$pid" screens.mainMenu

documents="$work/room-$RANDOM"
mkdir -p "$documents"
printf '%s\n' "$IDLE_COST_LEVEL" > "$documents/continueFromLevel.txt"
printf 'true' > "$documents/isDemoPassed.txt"
start "$documents"
sleep 8
tap "$playX" "$playY"
sleep 1
tap "$continueX" "$continueY"
sleep $((settleSeconds + 5))  # the loader shows the level's name for some seconds first
measure "$pid" "level $IDLE_COST_LEVEL, a still room"
stop "$pid" "scripts.levels.level$IDLE_COST_LEVEL"
