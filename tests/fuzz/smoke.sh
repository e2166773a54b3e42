#!/usr/bin/env bash
# One short fuzz run for CTest: smoke.sh <target> <runs> <scratch corpus> <seed folder>...
# New inputs go to the scratch corpus; seed folders that do not exist are skipped. A crash,
# a sanitizer report, a leak or an input slower than a second fails the test.
set -euo pipefail
target=$1 runs=$2 scratch=$3
shift 3
rm -rf "$scratch"
mkdir -p "$scratch/artifacts"
seeds=()
for dir in "$@"; do [ -d "$dir" ] && seeds+=("$dir"); done
exec "$target" -runs="$runs" -timeout=1 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$scratch/artifacts/" "$scratch" "${seeds[@]}"
