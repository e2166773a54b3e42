#!/usr/bin/env bash
# The long soak: soak.sh [touches] [seed] [processes] -> the sanitizer build's driver, with leak
# checks at exit. The touches are shared out among that many processes at once (seeds seed,
# seed+1, ...); each writes build/asan/soak-<seed>.log, and the summary adds up what they did.
# Fails when a process failed (a sanitizer or leak report, an exception trace) or when a screen
# was reached by none of them.
set -euo pipefail
cd "$(dirname "$0")/.."
touches=${1:-1000000}
seed=${2:-$RANDOM}
processes=${3:-1}
if (( processes < 1 || touches < processes )); then
  echo "usage: soak.sh [touches] [seed] [processes], with processes from 1 to touches" >&2
  exit 2
fi
BUILD_JOBS=${BUILD_JOBS:-3} bash scripts/build.sh asan
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

pids=()
seeds=()
for (( i = 0; i < processes; ++i )); do
  s=$(( seed + i ))
  share=$(( touches / processes + (i < touches % processes ? 1 : 0) ))
  seeds+=("$s")
  (
    start=$(date +%s)
    set +e
    build/asan/tests/soak_driver --seed "$s" --touches "$share" --report-every 50000 \
      > "build/asan/soak-$s.log" 2>&1
    status=$?
    echo "[soak] wall $(( $(date +%s) - start )) s, exit $status" >> "build/asan/soak-$s.log"
    exit "$status"
  ) &
  pids+=("$!")
done

failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

count() { grep -c "$1" "$2" || true; }
total=0
echo "[soak] seed  touches  wall  exit  play-throughs  screens  sanitizer  leaks  VmRSS first end / most after (kB)"
for s in "${seeds[@]}"; do
  log=build/asan/soak-$s.log
  done_touches=$(sed -n 's/^\[soak\] touches \([0-9]*\), frames.*/\1/p' "$log")
  total=$(( total + ${done_touches:-0} ))
  plays=$(sed -n 's/.*play-throughs \([0-9]*\), screens.*/\1/p' "$log")
  screens=$(sed -n 's/.*screens reached \([0-9]* of [0-9]*\)$/\1/p' "$log")
  rss=$(sed -n "s/.*first play-through's end \([0-9]*\) kB, most at a later end \([0-9]*\) kB (ratio \([0-9.]*\)).*/\1 \/ \2 (ratio \3)/p" "$log")
  wall=$(sed -n 's/^\[soak\] wall \([0-9]*\) s, exit \([0-9]*\)$/\1 s  exit \2/p' "$log")
  echo "[soak] $s  ${done_touches:-?}  ${wall:-?}  ${plays:-?}  ${screens:-?}" \
       " $(count 'ERROR: AddressSanitizer\|runtime error:' "$log")  $(count 'ERROR: LeakSanitizer' "$log")  ${rss:-none}"
done
echo "[soak] total touches $total in $processes processes; logs build/asan/soak-<seed>.log"

# The visits table of every log ("[soak]   <screen>   <visits>"), summed over the processes.
logs=()
for s in "${seeds[@]}"; do logs+=("build/asan/soak-$s.log"); done
unreached=$(awk '/^\[soak\]   [A-Za-z]+ +[0-9]+$/ { visits[$2] += $3 }
                 END { for (k in visits) if (visits[k] == 0) printf " %s", k }' "${logs[@]}")
screens=$(awk '/^\[soak\]   [A-Za-z]+ +[0-9]+$/ { seen[$2] = 1 } END { print length(seen) }' "${logs[@]}")
if [[ -n "$unreached" ]]; then
  echo "[soak] FAILED: screens reached by no process:$unreached"
  failed=1
else
  echo "[soak] every screen reached ($screens of $screens)"
fi
exit "$failed"
