#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and
# under AddressSanitizer + UndefinedBehaviorSanitizer; then a short smoke run of each fuzz
# target (the fuzz configuration, with clang). Every configuration builds with warnings as
# errors, so a warning fails the run, whatever PELLOWIN_WERROR says elsewhere. BUILD_JOBS
# limits the parallel compile jobs and tests (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export PELLOWIN_WERROR=ON
for config in release asan; do
  bash scripts/build.sh "$config"
  echo "== tests: $config"
  (cd "build/$config" && ctest --output-on-failure -j "${BUILD_JOBS:-$(nproc)}")
done
bash scripts/build.sh fuzz
echo "== fuzz smoke"
(cd build/fuzz && ctest --output-on-failure -j "${BUILD_JOBS:-$(nproc)}")
