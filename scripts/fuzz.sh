#!/usr/bin/env bash
# Runs the fuzz targets long:
#   fuzz.sh [-n executions] [-p parallel] [-j workers] [-t max seconds] [-l max input bytes] [-r] [target[:workers]...]
# Each target runs for n executions (10 million unless told; it stops earlier only at -t
# seconds), p targets at a time (6), each with j worker processes (1; "bundle:3" gives one
# target its own count), on build/fuzz/corpus/<target> (seeds from scripts/fuzz-seeds.sh plus
# tests/fuzz/seeds/<target>), with -timeout=1 and inputs of at most l bytes (65536). A target
# takes j cores, the run p x j at most.
# Crashes, sanitizer reports and inputs slower than 100 ms of CPU go to
# build/fuzz/artifacts/<target>/; the run goes on after each (libFuzzer's fork mode), so one
# finding does not end it. Prints one line per target: executions (summed over its workers),
# crashes, timeouts, slow inputs, slowest input (CPU ms), corpus size, wall time, workers;
# -r prints only that table, for the targets' last runs (also while they still run).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=10000000 parallel=6 workers=1 maxTime=0 maxLen=65536 reportOnly=0
while getopts "n:p:j:t:l:r" option; do
  case $option in
    n) runs=$OPTARG ;;
    p) parallel=$OPTARG ;;
    j) workers=$OPTARG ;;
    t) maxTime=$OPTARG ;;
    l) maxLen=$OPTARG ;;
    r) reportOnly=1 ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
jobs=("$@")
[ ${#jobs[@]} -gt 0 ] || jobs=(state_file versions animal_data atlas timeline bundle bmfont sound png_store zip)
targets=()
for job in "${jobs[@]}"; do targets+=("${job%%:*}"); done
if [ $reportOnly = 0 ]; then
  for target in "${targets[@]}"; do [ -x "build/fuzz/tests/fuzz/fuzz_$target" ] || { bash scripts/build.sh fuzz; break; }; done
fi

runOne() {
  local target=${1%%:*} forks=$workers
  [[ $1 == *:* ]] && forks=${1#*:}
  local corpus=build/fuzz/corpus/$target artifacts=build/fuzz/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  rm -f "$artifacts/slowest" "$artifacts/wall"
  touch "$artifacts/started"  # the table counts only what this run found
  local start=$SECONDS
  FUZZ_SLOW_DIR=$artifacts FUZZ_SLOW_MS=100 build/fuzz/tests/fuzz/fuzz_"$target" \
    -fork="$forks" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -runs="$runs" -max_total_time="$maxTime" -timeout=1 -rss_limit_mb=2048 -max_len="$maxLen" -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "tests/fuzz/seeds/$target" >"$artifacts/log" 2>&1 || true
  echo "$((SECONDS - start)) $forks" >"$artifacts/wall"
}
export -f runOne
export runs maxTime workers maxLen
[ $reportOnly = 1 ] || printf '%s\n' "${jobs[@]}" | xargs -P "$parallel" -I{} bash -c 'runOne {}'

printf '%-12s %12s %8s %9s %6s %13s %8s %9s %8s\n' target executions crashes timeouts slow "slowest (ms)" corpus "wall (s)" workers
for target in "${targets[@]}"; do
  dir=build/fuzz/artifacts/$target
  [ -f "$dir/started" ] || { printf '%-12s %12s\n' "$target" "never run"; continue; }
  # The fork-mode status lines, whose counts are summed over the workers, end
  # "... oom/timeout/crash: o/t/c time: ...".
  last=$(grep -a -E '^#[0-9]+:' "$dir/log" | tail -1 || true)
  executions=$(echo "$last" | sed -E 's/^#([0-9]+):.*/\1/')
  crashes=$(find "$dir" -maxdepth 1 -newer "$dir/started" \( -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' \) | wc -l)
  timeouts=$(find "$dir" -maxdepth 1 -newer "$dir/started" -name 'timeout-*' | wc -l)
  slow=$(find "$dir" -maxdepth 1 -newer "$dir/started" -name 'slow-*' | wc -l)
  slowest=$(sort -n "$dir/slowest" 2>/dev/null | tail -1 | cut -d' ' -f1 || true)
  corpus=$(ls "build/fuzz/corpus/$target" | wc -l)
  wall=running forks=?
  [ -f "$dir/wall" ] && read -r wall forks <"$dir/wall"
  printf '%-12s %12s %8s %9s %6s %13s %8s %9s %8s\n' "$target" "${executions:-none}" "$crashes" "$timeouts" "$slow" \
    "${slowest:-?}" "$corpus" "${wall:-?}" "${forks:-?}"
done
