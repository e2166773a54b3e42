#!/usr/bin/env bash
# The real game in a window under Xvfb, once on SDL's software renderer and once on the OpenGL
# one (PELLOWIN_RENDERER forces each): the main menu from each, then the map under its hint,
# whose sparkle draws with the "screen" blend (additive on the software renderer). The hint is
# shot in a burst, so the pair of shots that caught the same moment can be compared. Needs Xvfb, xdotool and ImageMagick: renderer_screenshots.sh <game executable>
# <output folder>; the burst goes to <output folder>/bursts.
set -eu
game=$1
out=$2
mkdir -p "$out/bursts"

shoot_with() {
  local renderer=$1 name=$2
  (
    export PELLOWIN_RENDERER=$renderer
    . "$(dirname "$0")/game_window.sh"
    start_game_window "$game"
    sleep 4         # first loading screen, the main menu's fade-in under the connection notice
    tap 1390 224    # closes the notice
    sleep 2 && shot "main-menu-$name-renderer"
    tap 610 560     # PLAY: the intro movie, then the map
    sleep 13.5      # the map, and its first hint 1 s later
    for i in $(seq -w 20); do shot "bursts/map-hint-$name-$i"; sleep 0.1; done
    grep -m 1 "\[ Renderer \]" "$storage/game.log" >"$out/bursts/renderer-$name.log" || true
    kill -0 "$game_pid"
    if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
  )
}

shoot_with software software
shoot_with gpu opengl
echo "screenshots in $out"
