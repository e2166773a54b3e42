#!/usr/bin/env bash
# The real game in a window under Xvfb, tapped as a new user would, with screenshots of the
# language screen in Arabic and in Japanese, the settings screen, the intro movie, the choice of
# animals, the cat asleep and awake, the dog's flowers in bloom, the spider's second scene and
# the cat visiting the mouse. The game runs against the build's loopback voice-prompt server, so
# a change of language finds its voice set. Needs Xvfb, xdotool and ImageMagick's import:
# screenshots.sh <game executable> <output folder> [<build folder with the voice server>]
set -eu
game=$1
out=$2
build=${3:-$(dirname "$(dirname "$game")")}
mkdir -p "$out"
. "$(dirname "$0")/game_window.sh"
. "$(dirname "$0")/../../scripts/voice_server.sh"
start_voice_server "$build" || { echo "the voice-prompt server of $build did not start"; exit 1; }
start_game_window "$game"
# A spot is a design "x y" pair, left unquoted where it gives the two arguments.
# A finger put down at design (x, y), moved by (dx, dy) in ten steps and lifted.
drag() {
  xdotool mousemove $((X + $1 * 2 / 3)) $((Y + $2 * 2 / 3)) mousedown 1
  for step in $(seq 10); do
    sleep 0.05
    xdotool mousemove $((X + ($1 + $3 * step / 10) * 2 / 3)) $((Y + ($2 + $4 * step / 10) * 2 / 3))
  done
  sleep 0.05
  xdotool mouseup 1
}
# Polls the condition (a command) every 0.2 s; false once the seconds have passed without it.
wait_for() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.2
  done
}
# Taps design (x, y) until the condition holds, again every 2 s, since a scene drops taps while
# a clip plays; false after the seconds.
tap_until() {
  local end=$((SECONDS + $1)) x=$2 y=$3
  shift 3
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    tap "$x" "$y"
    wait_for 2 "$@" && return 0
  done
}
# A sun is yellow where a cloud is white.
is_sun() { local c; read -r -a c <<<"$(colour "$1" "$2")"; [ "${c[2]}" -lt 150 ]; }
# The cat stands on the mouse's left hole, which is dark without it.
is_cat_at_the_hole() { local c; read -r -a c <<<"$(colour 420 555)"; [ "${c[0]}" -gt 150 ]; }
# The wall above the mouse's left hole, plain: no hint sparkles on the cat there.
is_wall_plain_above_the_hole() {
  local spot
  for spot in "420 390" "450 375" "300 450"; do is_colour $spot "215 232 255" || return 1; done
}
is_colour() { [ "$(colour "$1" "$2")" = "$3" ]; }
differs() { ! is_colour "$@"; }
# The map is up when its house's wall shows, unfaded; then a moment for it to take taps.
wait_for_the_map() { wait_for 15 is_colour 810 225 "255 227 176" || fail "no map"; sleep 1; }

sleep 4           # first loading screen, the main menu's fade-in
tap 1460 434      # LANGUAGES
sleep 3
tap 814 832       # the Arabic flag
sleep 1 && shot language-screen-arabic-1280x720
drag 960 900 0 -300   # the list up by 300 design px, which stays within its limits
sleep 0.5
tap 503 830       # the Japanese flag, in the fourth row
sleep 1 && shot language-screen-japanese-1280x720
drag 960 500 0 300    # back to the top
sleep 0.5
tap 503 236       # English again for the rest of the round
sleep 0.5
tap 1825 90       # back to the main menu
sleep 3
tap 1310 970      # settings
sleep 3 && shot settings-1280x720
tap 530 370       # the music box, unticked for a moment
sleep 0.5 && shot settings-music-off-1280x720
tap 530 370       # ticked again
tap 1825 90       # back to the main menu
sleep 3
tap 610 560       # PLAY
sleep 4 && shot intro-movie-1280x720
sleep 9 && shot choice-of-animals-1280x720   # the movie ends by itself and the map follows
tap 876 417       # the cat on the map
sleep 4 && shot cat-asleep-1280x720
tap 1460 300      # the cat's wake zone
sleep 5 && shot cat-awake-1280x720

tap 1825 90       # back to the map
wait_for_the_map
tap 1269 804      # the dog
wait_for 10 is_colour 1440 270 "255 255 255" || fail "no dog's scene"  # its clock's face
sleep 0.5
# A flower blooms on a tap whatever the dog does and stays open for 25 s; taps on the flowers'
# heads, quickly, before the wake hint sparkles, and again for any the scene dropped.
flowers=("335 843" "485 863" "635 843" "1065 863" "1325 843" "1465 863" "1605 843")
buds=()
for flower in "${flowers[@]}"; do buds+=("$(colour $flower)"); tap $flower; done
for i in "${!flowers[@]}"; do
  tap_until 6 ${flowers[$i]} differs ${flowers[$i]} "${buds[$i]}" || fail "a dog's flower did not bloom"
done
sleep 0.6 && shot dog-flowers-in-bloom-1280x720

tap 1825 90       # back to the map
wait_for_the_map
tap 1354 178      # the spider
wait_for 10 is_colour 430 210 "255 255 255" || fail "no spider's scene"  # its first cloud
sleep 0.5
# Awake, a tap on the spider brings the butterfly; then each cloud turns to sun on a tap, one at
# a time. A tap that came too early is dropped, so the round starts again where it stopped.
spider_round() {
  tap 500 720     # the wake zone; its clip may wait for the sleep clip's end
  sleep 5
  tap 970 610     # the spider
  sleep 6
  for cloud in "1510 190" "430 210" "1150 210" "770 190"; do
    tap_until 10 $cloud is_sun $cloud || return 1
  done
}
sky=$(colour 960 30)
for round in 1 2 3; do spider_round && break; [ "$round" -lt 3 ] || fail "the spider's clouds did not all turn to sun"; done
# 0.9 s after the last sun the second scene fades in over 0.8 s; at its end the spider walks off.
wait_for 10 differs 960 30 "$sky" || fail "the spider's second scene did not come"
sleep 1 && shot spider-second-scene-1280x720
wait_for_the_map  # after the walk

tap 1018 253      # the mouse
wait_for 10 is_colour 420 555 "58 42 48" || fail "no mouse's scene"  # its left hole
sleep 0.5
# Its necessary actions: waking, the cheese, the bread; the cat comes 5 s after the last one.
for round in 1 2 3; do
  tap 1490 300    # the wake zone
  sleep 5
  tap 1280 880    # the cheese
  sleep 5
  tap 660 880     # the bread
  wait_for 15 is_cat_at_the_hole && break
  [ "$round" -lt 3 ] || fail "no cat came to the mouse"
done
# The hint that points to the walk sparkles over the cat for 9 s at a time.
wait_for 25 is_wall_plain_above_the_hole || echo "the cat is shot under the walk hint"
shot mouse-visited-by-the-cat-1280x720

kill -0 "$game_pid"
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
echo "screenshots in $out"
