#!/usr/bin/env bash
# The real game in a real window under Xvfb, driven by xdotool: it opens its window, shows
# the main menu, takes a tap that closes the start-up notice and one on PLAY, keeps running,
# and ends cleanly on SIGTERM. Skips (77) without Xvfb or xdotool.
set -u
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }

. "$(dirname "$0")/game_window.sh"
# The sanitizer build checks the game's exit for leaks: the system's own libraries are not ours.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/system-leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
start_game_window "$game" || exit 1
sleep 3  # first loading screen, its fade, the main menu's fade-in

# The 1280x720 window has a design scale of 1.5. Without a voice server the start-up check
# shows the connection notice over the menu: a tap on its close button at design (1390, 224)
# closes it. PLAY stands at design (610, 560).
xdotool mousemove $((X + 927)) $((Y + 149)) click 1
sleep 1
xdotool mousemove $((X + 407)) $((Y + 373)) click 1
sleep 2
kill -0 "$game_pid" 2>/dev/null || { echo "the game ended after the tap"; cat "$storage/game.log"; exit 1; }
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
# SIGTERM ends the game as the window's close does: the loop ends, the entry object goes, and
# the state files saved meanwhile are on disk.
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
[ "$status" = 0 ] || { echo "the game ended with status $status on SIGTERM"; cat "$storage/game.log"; exit 1; }
[ -s "$storage/Pellowin/Pellowin/save/settingsData.xml" ] || { echo "no settings file after SIGTERM"; ls -R "$storage"; exit 1; }
echo "window $window: main menu shown, PLAY tapped, ended cleanly on SIGTERM with its state files saved"
