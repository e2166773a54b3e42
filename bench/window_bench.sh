#!/usr/bin/env bash
# The game's cost in a real window under Xvfb (1920x1080x24, the game's own 1280x720 window):
# first non-black frame, resident memory at 8 s, CPU and presents per second at the still main
# menu, on the choice of animals, in the cat's scene asleep and in the bee's, with resident
# memory in each, as medians of N runs (build/release/bench/window_bench does one run). Several
# builds or settings are run interleaved, one column each:
#   bash bench/window_bench.sh [-n RUNS] [SPEC ...]
# A SPEC is an executable, or NAME=VALUE[,NAME=VALUE...]@executable to give that column extra
# environment, e.g. PELLOWIN_RENDERER=software@build/release/app/pellowin; the default SPEC is
# build/release/app/pellowin. Variables set by the caller pass to every run.
#   bash bench/window_bench.sh --check   counts the presents of present_probe with SDL's OpenGL
#                                        and software renderers, and of its window surface updated
#                                        in rectangles, against what it presented
# Each run gets its own Xvfb on a free display and a hard timeout; needs Xvfb (scripts/install-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench_dir=${WINDOW_BENCH_DIR:-$root/build/release/bench}
runs=5
check=0
while [ $# -gt 0 ]; do
  case $1 in
    -n) runs=$2; shift 2 ;;
    --check) check=1; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || set -- "$root/build/release/app/pellowin"
command -v Xvfb >/dev/null || { echo "window_bench.sh: no Xvfb (bash scripts/install-deps.sh)" >&2; exit 1; }
[ -x "$bench_dir/window_bench" ] || { echo "window_bench.sh: no $bench_dir/window_bench (bash scripts/build.sh release)" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
stop_xvfb() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  for _ in $(seq 20); do kill -0 "$xvfb_pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
trap 'stop_xvfb; rm -rf "$work"' EXIT

# Starts Xvfb on a display it picks itself and exports DISPLAY; fails after 10 s.
start_xvfb() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && { export DISPLAY=":$(head -n 1 "$work/display")"; return 0; }
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "window_bench.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  stop_xvfb
  return 1
}

# Runs one command under its own Xvfb with a hard timeout (SIGKILL 5 s after SIGTERM).
under_xvfb() {
  local limit=$1 status=0
  shift
  start_xvfb || return 1
  timeout -k 5 "$limit" "$@" || status=$?
  stop_xvfb
  return $status
}

if [ $check -eq 1 ]; then
  for driver in opengl software; do
    for accel in 1 0; do
      echo "SDL_RENDER_DRIVER=$driver SDL_FRAMEBUFFER_ACCELERATION=$accel:"
      SDL_RENDER_DRIVER=$driver SDL_FRAMEBUFFER_ACCELERATION=$accel \
        under_xvfb 90 "$bench_dir/window_bench" --count-presents "$bench_dir/present_probe" 300 | sed 's/^/  /'
    done
  done
  echo "the window surface, four rectangles a present:"
  under_xvfb 90 "$bench_dir/window_bench" --count-presents "$bench_dir/present_probe" 300 rects | sed 's/^/  /'
  exit 0
fi

figures=(first_frame_ms rss_8s_mib menu_cpu_pct menu_fps choice_cpu_pct choice_fps choice_rss_mib
         cat_cpu_pct cat_fps cat_rss_mib bee_cpu_pct bee_fps bee_rss_mib)
for run in $(seq "$runs"); do
  for column in $(seq $#); do
    spec=${!column}
    executable=${spec#*@}
    settings=()
    [ "$spec" = "$executable" ] || IFS=, read -r -a settings <<<"${spec%@*}"
    echo "run $run/$runs: $spec" >&2
    if ( for setting in "${settings[@]}"; do export "$setting"; done
         under_xvfb 200 "$bench_dir/window_bench" "$executable" >"$work/run-$column-$run" ); then :; else
      echo "  run $run of $spec failed" >&2
    fi
  done
done

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else printf "%.1f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '| median of %s runs |' "$runs"
for column in $(seq $#); do printf ' %s |' "${!column}"; done
printf '\n|---|'
for column in $(seq $#); do printf -- '---|'; done
printf '\n'
for figure in "${figures[@]}"; do
  printf '| %s |' "$figure"
  for column in $(seq $#); do
    printf ' %s |' "$(cat "$work"/run-"$column"-* 2>/dev/null | awk -v f="$figure" '$1 == f { print $2 }' | median)"
  done
  printf '\n'
done
for column in $(seq $#); do
  ok=$(grep -l '^bee_rss_mib' "$work"/run-"$column"-* 2>/dev/null | wc -l)
  still=$(cat "$work"/run-"$column"-* 2>/dev/null | grep -c '^menu_still 1' || true)
  echo "${!column}: $ok of $runs runs complete, the menu still in $still"
done
