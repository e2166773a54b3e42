#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [release|asan|fuzz] [target ...] -> build/<config>
# Without targets it builds everything the configuration has; with them, only those and what
# they need (run.sh builds the game alone).
# fuzz: the libFuzzer targets of tests/fuzz only, built with clang.
# BUILD_JOBS limits the parallel compile jobs (default: every core).
# PELLOWIN_WERROR=ON or OFF turns compiler warnings into errors or not (scripts/test.sh sets
# ON, as CI builds). Unset, a build folder keeps the setting it was made with (a new one: OFF,
# so that a newer compiler's new warnings do not stop the game's build), so run.sh after
# test.sh rebuilds nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}
shift || true
case "$config" in
  release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DPELLOWIN_SANITIZE=ON) ;;
  fuzz)    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLOWIN_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
[ -z "${PELLOWIN_WERROR:-}" ] || flags+=(-DPELLOWIN_WERROR="$PELLOWIN_WERROR")
cmake -S . -B "build/$config" "${flags[@]}" >/dev/null
build_args=(-j "${BUILD_JOBS:-$(nproc)}")
[ $# -eq 0 ] || build_args+=(--target "$@")
cmake --build "build/$config" "${build_args[@]}"
