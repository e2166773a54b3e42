#!/usr/bin/env bash
# Runs the fuzz targets long: fuzz.sh [-n executions] [-p parallel] [-t max seconds] [target...]
# Each target runs for n executions (10 million unless told; its process stops earlier only
# at -t seconds), p targets at a time (6), on build/fuzz/corpus/<target> (seeds from
# scripts/fuzz-seeds.sh plus tests/fuzz/seeds/<target>), with -timeout=1. Crashes, sanitizer
# reports and inputs slower than 100 ms of CPU go to build/fuzz/artifacts/<target>/; the run goes
# on after each (libFuzzer's fork mode), so one finding does not end it. Prints one line per
# target: executions, crashes, timeouts, slowest input (CPU ms), corpus size.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=10000000 parallel=6 maxTime=0
while getopts "n:p:t:" option; do
  case $option in
    n) runs=$OPTARG ;;
    p) parallel=$OPTARG ;;
    t) maxTime=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(state_file versions animal_data atlas timeline bundle bmfont sound png_store zip)
for target in "${targets[@]}"; do [ -x "build/fuzz/tests/fuzz/fuzz_$target" ] || { bash scripts/build.sh fuzz; break; }; done

runOne() {
  local target=$1 corpus=build/fuzz/corpus/$1 artifacts=build/fuzz/artifacts/$1
  mkdir -p "$corpus" "$artifacts"
  FUZZ_SLOW_DIR=$artifacts FUZZ_SLOW_MS=100 build/fuzz/tests/fuzz/fuzz_"$target" \
    -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -runs="$runs" -max_total_time="$maxTime" -timeout=1 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "tests/fuzz/seeds/$target" >"$artifacts/log" 2>&1 || true
}
export -f runOne
export runs maxTime
printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'runOne {}'

printf '%-12s %12s %8s %9s %13s %8s\n' target executions crashes timeouts "slowest (ms)" corpus
for target in "${targets[@]}"; do
  dir=build/fuzz/artifacts/$target
  # The fork-mode status lines end "... oom/timeout/crash: o/t/c time: ...".
  last=$(grep -a -E '^#[0-9]+:' "$dir/log" | tail -1 || true)
  executions=$(echo "$last" | sed -E 's/^#([0-9]+):.*/\1/')
  crashes=$(find "$dir" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' \) | wc -l)
  timeouts=$(find "$dir" -maxdepth 1 -name 'timeout-*' | wc -l)
  slowest=$(sort -n "$dir/slowest" 2>/dev/null | tail -1 | cut -d' ' -f1 || true)
  corpus=$(ls "build/fuzz/corpus/$target" | wc -l)
  printf '%-12s %12s %8s %9s %13s %8s\n' "$target" "${executions:-none}" "$crashes" "$timeouts" "${slowest:-?}" "$corpus"
done
