# Sourced by the window scripts: starts Xvfb on a free display and the game in a window on it,
# with a private storage folder of its own; everything goes when the script exits. Sets
# `window`, X and Y (the window's origin), `game_pid` and `storage`; the helpers below tap,
# shoot (into the folder `out`) and read colours in design coordinates.
# Usage: start_game_window <game executable>; a command named in `before_launch` runs first with
# the storage folder (it stands for XDG_DATA_HOME) as its argument. stop_game_window ends the
# game, its display and its storage, so a script can start another.
start_game_window() {
  local game=$1
  display=":$((90 + RANDOM % 400))"
  storage=$(mktemp -d)
  Xvfb "$display" -screen 0 1400x900x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$game_pid" "$xvfb" 2>/dev/null; wait "$game_pid" "$xvfb" 2>/dev/null; rm -rf "$storage"' EXIT
  for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

  export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$storage
  [ -z "${before_launch:-}" ] || "$before_launch" "$storage"
  "$game" >"$storage/game.log" 2>&1 &
  game_pid=$!
  window=$(timeout 60 xdotool search --sync --name '^Pellowin$' | head -n 1)
  [ -n "$window" ] || { echo "the game opened no window"; cat "$storage/game.log"; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

stop_game_window() {
  kill "$game_pid" "$xvfb" 2>/dev/null || true
  wait "$game_pid" "$xvfb" 2>/dev/null || true
  rm -rf "$storage"
  trap - EXIT
}

# The 1280x720 window has a design scale of 1.5: design (x, y) is window (x / 1.5, y / 1.5).
tap() { xdotool mousemove $((X + $1 * 2 / 3)) $((Y + $2 * 2 / 3)) click 1; }
shot() { import -window "$window" "$out/$1.png"; }
# The window's colour at design (x, y) as "r g b".
colour() { import -window "$window" -crop "1x1+$(($1 * 2 / 3))+$(($2 * 2 / 3))" +repage -depth 8 rgb:- | od -An -tu1 | xargs; }
fail() { echo "$1"; cat "$storage/game.log"; exit 1; }
