#!/usr/bin/env bash
# Builds the game and the benchmarks in the normal build folder (build) and prints every
# figure of the game in one run: the benchmarks' summary lines (drawing, engine frame work,
# tweens, particles updated and drawn, loaders' longest frames without and with their drawing,
# resident memory drift), the start-up time to the first frame headless and in a window, the
# headless speed of the whole game (as written, without screenshots, every frame drawn), per
# scene frame times of the whole game headless and in a window on both renderers with each
# run's slow frames and longest frame and the most the game held resident, and the share of a core that a still screen costs in a
# window. Every figure says its noise: the benchmarks' pairs are medians of interleaved
# repetitions, the headless speeds medians of interleaved rounds, and the single runs print
# the machine's load average beside them. Window runs need xvfb-run (a virtual display) and
# are left out without it; the still screens also need xdotool.
#   scripts/figures.sh   # FIGURES_REPETITIONS (default 5) and FIGURES_ROUNDS (default 3) set the repeats
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=${FIGURES_JOBS:-3}
repetitions=${FIGURES_REPETITIONS:-5}
rounds=${FIGURES_ROUNDS:-3}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWYLDMERE_BENCH=ON > /dev/null
cmake --build build -j "$jobs" --target wyldmere wyldmere-bench content > /dev/null

export SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
game=build/wyldmere
display=(xvfb-run -a -s "-screen 0 1600x1000x24")
has_display=false
if command -v xvfb-run > /dev/null; then has_display=true; fi

now_ms() { date +%s%3N; }
load_average() { cut -d' ' -f1-3 /proc/loadavg; }

# A fresh documents folder for scenario NAME, as ctest gives it: empty, or a copy of
# tests/scenarios/NAME.documents.
documents_for() {
  local dir="$work/documents-$1-$RANDOM"
  mkdir -p "$dir"
  if [ -d "tests/scenarios/$1.documents" ]; then cp -r "tests/scenarios/$1.documents/." "$dir/"; fi
  echo "$dir"
}

# The extra options of scenario NAME (its seed), as ctest reads them.
options_for() {
  if [ -f "tests/scenarios/$1.options" ]; then cat "tests/scenarios/$1.options"; fi
}

# Per scene of a --stats file: frames, whole frame median / p95 / longest, frames a second,
# the engine's work at the 95th percentile and its longest with the frame of the scene's visit
# it fell in (1: the visit's first), repeats, most steps before a frame and slow frames; then
# the run's slow frames and its longest frame with the load NOTE it was measured under.
#   summarise_stats FILE TITLE NOTE
summarise_stats() {
  python3 - "$1" "$2" "$3" <<'EOF'
import json, sys
stats = json.load(open(sys.argv[1]))
run = stats["run"]
print(f"frame times, {sys.argv[2]} ({run['renderer']}, {run['outputPixels'][0]}x{run['outputPixels'][1]}, "
      f"game {run['gameMs'] / 1000:.1f} s in {run['wallMs'] / 1000:.1f} s, {run['droppedMs']:.0f} ms dropped):")
print(f"  {'scene':40} {'frames':>7} {'median':>8} {'p95':>8} {'longest':>8} {'fps':>6} {'work p95':>9} "
      f"{'work longest':>12} {'at':>9} {'repeats':>8} {'most steps':>10} {'slow':>5}")
for s in stats["scenes"]:
    w = s["wholeFrame"]
    e = s["engineWork"]
    at = f"{e['longestAt']['visit']}:{e['longestAt']['frame']}"
    print(f"  {s['scene']:40} {s['frames']:7} {w['medianMs']:8.2f} {w['p95Ms']:8.2f} {w['longestMs']:8.2f} "
          f"{s['framesPerSecond']:6.1f} {e['p95Ms']:9.3f} {e['longestMs']:12.3f} {at:>9} {s['repeatedFrames']:8} "
          f"{s['mostSteps']:10} {s['slowFrames']:5}")
scenes = stats["scenes"]
if scenes:
    frames = sum(s["frames"] for s in scenes)
    slow = sum(s["slowFrames"] for s in scenes)
    worst = max(scenes, key=lambda s: s["wholeFrame"]["longestMs"])
    print(f"  slow frames: {slow} of {frames} (longer than 16.7 ms), longest {worst['wholeFrame']['longestMs']:.1f} ms "
          f"in {worst['scene']}; one run, {sys.argv[3]}")
EOF
}

# The median of the start-up line over five runs of COMMAND... (a scenario of one frame).
startup_line() {
  local where=$1
  shift
  local runs=()
  for _ in 1 2 3 4 5; do
    runs+=("$("$@" 2>&1 | grep -o 'startup to first frame: .*' || true)")
  done
  printf '%s\n' "${runs[@]}" | sort -t: -k2 -n | sed -n 3p | sed "s/\$/, $where, median of 5/"
}

echo "== benchmarks"
# Under a virtual display the drawing benchmarks measure the accelerated renderer too. The
# pairs and the frame benchmarks are repeated with their repetitions interleaved, so that a
# change of the machine's load falls on both sides of a ratio alike; the loaders (five runs
# each of their own) and the memory round trips (one long run) are run once more as they are.
# The table's colour codes may run into the first summary line, so they are taken out before
# it is read.
bench=(build/wyldmere-bench --benchmark_color=false)
if $has_display; then bench=("${display[@]}" "${bench[@]}"); fi
long_runs='Loader|Resident'
run_bench() {
  "${bench[@]}" "$@" 2> /dev/null | sed 's/\x1b\[[0-9;]*m//g' | grep -E '^[a-z][a-z /]+: ' \
    || echo "(the benchmarks printed no summary)"
}
echo "(load average $(load_average) before the benchmarks)"
run_bench "--benchmark_filter=-$long_runs" "--benchmark_repetitions=$repetitions" \
  --benchmark_enable_random_interleaving=true
run_bench "--benchmark_filter=$long_runs"
echo "(load average $(load_average) after them)"

echo "== start-up"
printf 'frames 1\n' > "$work/oneFrame.txt"
startup_line headless $game --headless --script "$work/oneFrame.txt" --documents "$work/startup-headless"
if $has_display; then
  startup_line "window under Xvfb" "${display[@]}" $game --window 1280x800 --script "$work/oneFrame.txt" \
    --documents "$work/startup-window"
fi

echo "== headless speed"
# The whole game as ctest plays it, then a dump for the game time it played; again with its
# screenshots left out, which are most of its time (each is drawn and compressed); and again
# as written with every frame drawn at 1280x800 (as --stats draws them), the speed of a run
# that is watched. The three are played in turn, round after round, and each line is the
# median of its rounds with the slowest and fastest.
headless_run() {
  local scenarios=$1
  shift
  # A scenario's dump goes into its screenshot folder.
  printf 'include %s/wholeGame.txt\ndump figuresEnd.json\n' "$scenarios" > "$scenarios/figuresRun.txt"
  local start end
  start=$(now_ms)
  # shellcheck disable=SC2046
  SDL_VIDEODRIVER=dummy $game --headless --script "$scenarios/figuresRun.txt" --content build/content \
    --documents "$(documents_for wholeGame)" --screenshot-dir "$work/shots" $(options_for wholeGame) "$@" \
    > /dev/null 2>&1
  end=$(now_ms)
  python3 -c "import json; print(json.load(open('$work/shots/figuresEnd.json'))['timeMs'], $end - $start)"
}
# The line of LABEL from the rounds' game and wall times, a round a line of FILE.
#   headless_speed LABEL FILE
headless_speed() {
  python3 - "$1" "$2" <<'EOF'
import statistics, sys
label = sys.argv[1]
runs = [tuple(map(float, line.split())) for line in open(sys.argv[2]) if line.strip()]
speeds = sorted(g / w for g, w in runs)
g = runs[0][0]
w = statistics.median(w for _, w in runs)
def speed(x):  # a slow run's speed with its tenths, so that its rounds tell apart
    return f"{x:.0f}" if x >= 100 else f"{x:.1f}"
print(f"headless speed: {speed(statistics.median(speeds))}× real time (whole game, {g / 1000:.0f} s in {w / 1000:.1f} s, "
      f"{label}; median of {len(runs)}, {speed(speeds[0])}–{speed(speeds[-1])}×)")
EOF
}
cp -r tests/scenarios "$work/scenarios"
cp -r tests/scenarios "$work/noShots"
find "$work/noShots" -name '*.txt' -exec sed -i '/^[[:space:]]*screenshot[[:space:]]/d' {} +
for _ in $(seq "$rounds"); do
  headless_run "$work/scenarios" >> "$work/speed-written.txt"
  headless_run "$work/noShots" >> "$work/speed-noShots.txt"
  headless_run "$work/scenarios" --stats "$work/speed-stats.json" >> "$work/speed-drawn.txt"
done
headless_speed "as written" "$work/speed-written.txt"
headless_speed "no screenshots" "$work/speed-noShots.txt"
headless_speed "every frame drawn" "$work/speed-drawn.txt"
echo "(load average $(load_average))"

echo "== frame times"
# Headless every frame is drawn by SDL's software renderer; a quarter of the pixels keeps
# the whole game to a few minutes (the engine's work does not depend on the size).
# shellcheck disable=SC2046
SDL_VIDEODRIVER=dummy $game --headless --window 640x400 --script tests/scenarios/wholeGame.txt \
  --content build/content --documents "$(documents_for wholeGame)" --screenshot-dir "$work/shots" \
  $(options_for wholeGame) --stats "$work/wholeGame.json" 2> /dev/null
summarise_stats "$work/wholeGame.json" "whole game headless" "load average $(load_average)"
# In a window the whole game plays in real time (about 16 minutes), once on the renderer SDL
# chooses (accelerated where there is GL) and once on SDL's software renderer, the fallback;
# without its screenshots, which a player does not take. Its slow frames depend on the
# machine's load, so the load average at the run's start and end is printed with them.
# Runs a command and writes the most it held resident, in KiB, to the file named first, and
# to the file named second how that most split, as last sampled at its height (once a second):
# the code of the libraries (the GL driver's compiler the most of it), which no bound of the
# game's reaches, and the rest: heap, textures, sounds.
resident_at_most='import re, resource, subprocess, sys, time
game = subprocess.Popen(sys.argv[3:])
top = (0, 0)
while game.poll() is None:
    try:
        code = data = 0
        name = ""
        for line in open(f"/proc/{game.pid}/smaps"):
            if re.match(r"[0-9a-f]+-[0-9a-f]+ ", line):
                name = line.split()[5] if len(line.split()) > 5 else ""
            elif line.startswith("Rss:"):
                kib = int(line.split()[1])
                if name.startswith("/") and not name.startswith("/SYSV"): code += kib
                else: data += kib
        if code + data > sum(top): top = (code, data)
    except OSError:
        pass
    time.sleep(1)
open(sys.argv[1], "w").write(str(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss))
open(sys.argv[2], "w").write(f"{top[0] // 1024} MiB the libraries\x27 code, {top[1] // 1024} MiB the rest")'
if $has_display; then
  for driver in chosen software; do
    renderer_choice=()
    if [ "$driver" = software ]; then renderer_choice=(SDL_RENDER_DRIVER=software); fi
    load_before=$(load_average)
    env "${renderer_choice[@]}" "${display[@]}" python3 -c "$resident_at_most" "$work/rss-$driver" "$work/split-$driver" \
      $game --window 1600x1000 --script "$work/noShots/wholeGame.txt" \
      --content build/content --documents "$(documents_for wholeGame)" --screenshot-dir "$work/shots" \
      --stats "$work/window-$driver.json" 2> /dev/null > /dev/null
    summarise_stats "$work/window-$driver.json" "whole game in a window under Xvfb" \
      "load average $load_before at its start, $(load_average) at its end"
    echo "resident at most: $(($(cat "$work/rss-$driver") / 1024)) MiB (whole game in a window under Xvfb, $driver renderer)"
    echo "resident at its height: $(cat "$work/split-$driver") (sampled once a second, $driver renderer)"
  done
fi
echo "== at rest"
if $has_display && command -v xdotool > /dev/null; then
  scripts/idleCost.sh
else
  echo "(the still screens need xvfb-run and xdotool)"
fi
echo "(figures of $(git -C "$root" rev-parse --short HEAD), $(nproc) cores)"
