#!/usr/bin/env bash
# The real game in a real window under Xvfb, driven by xdotool: it opens its window, shows
# the main menu, takes a tap on PLAY and keeps running. Skips (77) without Xvfb or xdotool.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }

display=":$((90 + RANDOM % 400))"
storage=$(mktemp -d)
Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$game_pid" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$storage"; }
trap cleanup EXIT
for _ in $(seq 50); do xdotool -v >/dev/null 2>&1 && DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$storage
"$game" >"$storage/game.log" 2>&1 &
game_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Pellowin$' | head -n 1)
[ -n "$window" ] || { echo "the game opened no window"; cat "$storage/game.log"; exit 1; }
sleep 3  # first loading screen, its fade, the main menu's fade-in

# PLAY stands at design (610, 560); the 1280x720 window has a design scale of 1.5.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 407)) $((Y + 373)) click 1
sleep 2
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended after the tap"; cat "$storage/game.log"; exit 1; }
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
echo "window $window: main menu shown, PLAY tapped, still running"
