#!/usr/bin/env bash
# The real game in a window under Xvfb, tapped as a new user would, with screenshots of the
# intro movie, the choice of animals, and the cat asleep and awake. Needs Xvfb, xdotool and
# ImageMagick's import: screenshots.sh <game executable> <output folder>
set -eu
game=$1
out=$2
mkdir -p "$out"
display=":$((90 + RANDOM % 400))"
storage=$(mktemp -d)
Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$game_pid" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$storage"; }
trap cleanup EXIT
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$storage
"$game" >"$storage/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Pellowin$' | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"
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
