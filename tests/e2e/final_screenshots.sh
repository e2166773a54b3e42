#!/usr/bin/env bash
# The real game in a window under Xvfb on the way to its final screen: a progress with all
# fourteen animals completed is put into the private storage before launch (no child plays
# fourteen scenes for a screenshot), so PLAY, SKIP and the map's own switch lead there.
# Screenshot of the final screen with its sparkle. Needs Xvfb, xdotool and ImageMagick's import:
# final_screenshots.sh <game executable> <output folder>
set -eu
game=$1
out=$2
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
before_launch=prepare_storage
start_game_window "$game"
tap() { xdotool mousemove $((X + $1 * 2 / 3)) $((Y + $2 * 2 / 3)) click 1; }
shot() { import -window "$window" "$out/$1.png"; }
sleep 4           # first loading screen, the main menu's fade-in
tap 610 560       # PLAY
sleep 13          # the movie ends by itself and the map follows, all awake
sleep 8           # the map leaves by itself after 5 s; the final screen fades in
shot final-screen-1280x720
kill -0 "$game_pid"
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
echo "screenshots in $out"
