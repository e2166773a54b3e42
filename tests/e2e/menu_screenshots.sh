#!/usr/bin/env bash
# The real game in a window under Xvfb with no voice-prompt server: screenshots of the
# connection notice that the start-up check shows over the main menu, and of the credits
# screen reached by the menu's credits button once the notice is closed. Needs Xvfb, xdotool
# and ImageMagick's import: menu_screenshots.sh <game executable> <output folder>
set -eu
game=$1
out=$2
mkdir -p "$out"
. "$(dirname "$0")/game_window.sh"
start_game_window "$game"
# The notice's panel is pale where the menu's sky and meadow are not.
is_panel() { local c; read -r -a c <<<"$(colour 960 800)"; [ "${c[0]}" -gt 240 ] && [ "${c[1]}" -gt 230 ] && [ "${c[2]}" -gt 190 ]; }

sleep 4           # first loading screen, the main menu's fade-in under the notice
is_panel || fail "no connection notice over the main menu"
shot connection-notice-1280x720
tap 1390 224      # the close button (the tap area over it takes the tap)
sleep 1
is_panel && fail "the notice did not close"
tap 980 988       # SPECIAL THANKS
sleep 3           # the overlay, the credits' load and fade-in
shot credits-1280x720
tap 960 540       # anywhere: back to the main menu
sleep 3

kill -0 "$game_pid"
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
echo "screenshots in $out"
