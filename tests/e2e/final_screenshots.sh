#!/usr/bin/env bash
# The real game in a window under Xvfb on the way to its final screen: a progress with all
# fourteen animals completed is put into the private storage before launch (no child plays
# fourteen scenes for a screenshot), so PLAY, SKIP and the map's own switch lead there.
# Two runs: offline, the final screen with its sparkle; then against the build's loopback
# voice-prompt server, where the connection probe answers and the rate dialog comes up.
# Needs Xvfb, xdotool and ImageMagick's import:
# final_screenshots.sh <game executable> <output folder> [<build folder with the voice server>]
set -eu
game=$1
out=$2
build=${3:-$(dirname "$(dirname "$game")")}
mkdir -p "$out"
prepare_storage() {
  local folder=$1/Pellowin/Pellowin/save
  mkdir -p "$folder"
  python3 - "$folder/gamesData.xml" <<'PY'
import json, sys
names = ["bee", "butterfly", "cat", "dog", "fish", "frog", "hamster", "ladybug", "mouse", "pecker", "pigCow",
         "rabbit", "sheep", "spider"]
text = json.dumps({"locations": [{"name": n, "isWined": True} for n in names]}, separators=(",", ":")).encode()
open(sys.argv[1], "wb").write(len(text).to_bytes(2, "big") + text)
PY
}
. "$(dirname "$0")/game_window.sh"
. "$(dirname "$0")/../../scripts/voice_server.sh"
before_launch=prepare_storage

to_final_screen() {
  sleep 4           # first loading screen, the main menu's fade-in
  if [ -z "${PELLOWIN_VOICE_URL:-}" ]; then
    tap 960 540     # offline, the connection notice covers the menu: any tap closes it
    sleep 1
  fi
  tap 610 560       # PLAY
  sleep 13          # the movie ends by itself and the map follows, all awake
  sleep 8           # the map leaves by itself after 5 s; the final screen fades in
}
check_log() {
  kill -0 "$game_pid"
  if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
}

unset PELLOWIN_VOICE_URL
start_game_window "$game"
to_final_screen
shot final-screen-1280x720
check_log
stop_game_window

start_voice_server "$build" || { echo "the voice-prompt server of $build did not start"; exit 1; }
start_game_window "$game"
to_final_screen
sleep 2           # the probe answers, the dialog fades in
shot rate-dialog-1280x720
check_log
stop_game_window
echo "screenshots in $out"
