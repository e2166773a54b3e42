#!/usr/bin/env bash
# The real game in a window under Xvfb, tapped as a new user would, with screenshots of the
# intro movie, the choice of animals, and the cat asleep and awake. Needs Xvfb, xdotool and
# ImageMagick's import: screenshots.sh <game executable> <output folder>
set -eu
game=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/game_window.sh"
start_game_window "$game"
# The 1280x720 window has a design scale of 1.5: design (x, y) is window (x / 1.5, y / 1.5).
tap() { xdotool mousemove $((X + $1 * 2 / 3)) $((Y + $2 * 2 / 3)) click 1; }
shot() { import -window "$window" "$out/$1.png"; }

sleep 4           # first loading screen, the main menu's fade-in
tap 610 560       # PLAY
sleep 4 && shot intro-movie-1280x720
sleep 9 && shot choice-of-animals-1280x720   # the movie ends by itself and the map follows
tap 876 417       # the cat on the map
sleep 4 && shot cat-asleep-1280x720
tap 1460 300      # the cat's wake zone
sleep 5 && shot cat-awake-1280x720
kill -0 "$game_pid"
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
echo "screenshots in $out"
