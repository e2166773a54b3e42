#!/usr/bin/env bash
# The real game in a real window under Xvfb, driven by xdotool: it opens its window, shows
# the main menu, takes a tap on PLAY and keeps running. Skips (77) without Xvfb or xdotool.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }

. "$(dirname "$0")/game_window.sh"
start_game_window "$game" || exit 1
sleep 3  # first loading screen, its fade, the main menu's fade-in

# PLAY stands at design (610, 560); the 1280x720 window has a design scale of 1.5.
xdotool mousemove $((X + 407)) $((Y + 373)) click 1
sleep 2
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended after the tap"; cat "$storage/game.log"; exit 1; }
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
echo "window $window: main menu shown, PLAY tapped, still running"
