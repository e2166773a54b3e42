#!/usr/bin/env bash
# The long soak: soak.sh [touches] [seed] -> the sanitizer build's driver, with leak checks at
# exit; the figures go to build/asan/soak-<seed>.log as well as to the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
touches=${1:-1000000}
seed=${2:-$RANDOM}
bash scripts/build.sh asan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=build/asan/soak-$seed.log
start=$(date +%s)
set +e
build/asan/tests/soak_driver --seed "$seed" --touches "$touches" --report-every 50000 --expect-every-screen 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
echo "[soak] wall $(( $(date +%s) - start )) s, exit $status, sanitizer reports $(grep -c 'ERROR: \(Address\|Leak\)Sanitizer\|runtime error:' "$log")" | tee -a "$log"
exit "$status"
