#!/usr/bin/env bash
# Play recorded in a real window under a virtual display, replayed headless the way the
# recording's own "replay:" line says, from a fresh copy of the same saved files: the
# replay's closing dump must be the one the window run wrote at its end.
#   windowReplay.sh GAME CONTENT OUT
set -euo pipefail
game=$1 content=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)

# The display is taller than the window, as a desktop's is: the replay must take the
# screen's height (which the game's borders follow) from the recording, not from its frame.
rm -rf "$out" && mkdir -p "$out/recorded" "$out/replayed"
for docs in "$out/recorded" "$out/replayed"; do printf true > "$docs/isDemoPassed.txt"; done
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout 180 xvfb-run -a -s "-screen 0 1600x1000x24" \
  "$game" --script "$here/windowLevel1.txt" --content "$content" --documents "$out/recorded" \
  --screenshot-dir "$out" --window 1280x800 --record "$out/recording.txt"

replay=$(sed -n 's/^# replay: build\/wyldmere //p' "$out/recording.txt")
[ -n "$replay" ] || { echo "the recording does not say how to replay it"; exit 1; }
eval "args=($replay)"
for i in "${!args[@]}"; do [ "${args[$i]}" = COPY ] && args[$i]=$out/replayed; done
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$game" "${args[@]}" --content "$content" --screenshot-dir "$out"

closing=$(sed -n 's/^dump //p' "$out/recording.txt")
if ! cmp -s "$out/recorded.json" "$out/$closing"; then
  echo "the headless replay ends elsewhere than the window run:"
  diff "$out/recorded.json" "$out/$closing" | head -40
  exit 1
fi
