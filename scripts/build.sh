#!/usr/bin/env bash
# Configures and builds one configuration: build.sh [release|asan|fuzz] -> build/<config>
# fuzz: the libFuzzer targets of tests/fuzz only, built with clang.
# BUILD_JOBS limits the parallel compile jobs (default: every core).
# PELLOWIN_WERROR=ON turns compiler warnings into errors (scripts/test.sh sets it; default OFF).
set -euo pipefail
cd "$(dirname "$0")/.."
config=${1:-release}
case "$config" in
  release) flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    flags=(-DCMAKE_BUILD_TYPE=Debug -DPELLOWIN_SANITIZE=ON) ;;
  fuzz)    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELLOWIN_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
flags+=(-DPELLOWIN_WERROR="${PELLOWIN_WERROR:-OFF}")
cmake -S . -B "build/$config" "${flags[@]}" >/dev/null
cmake --build "build/$config" -j "${BUILD_JOBS:-$(nproc)}"
