#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need (clang and the compiler
# runtime of that very clang, with its sanitizers and libFuzzer, for the fuzz configuration).
# Safe to run twice: it asks apt only for what is missing, and says nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsndfile1-dev nlohmann-json3-dev
  libcurl4-openssl-dev libzip-dev libcpp-httplib-dev libfribidi-dev libpixman-1-dev
  libfreetype-dev libcairo2-dev libjpeg-dev fonts-dejavu-core fonts-noto-cjk
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool espeak-ng sox libx11-dev libxdamage-dev libxtst-dev
  clang
)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
updated=false

# Installs those of the named packages that are not installed yet.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if ! $updated; then
    "${sudo_cmd[@]}" apt-get update -qq
    updated=true
  fi
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"

# The runtime's package carries clang's major version in its name (libclang-rt-14-dev on
# Debian 12), so it is read from the clang that the fuzz build will call.
clang_major=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9][0-9]*\)\..*/\1/p' | head -n 1) || true
if [ -z "$clang_major" ]; then
  echo "cannot tell the version of clang from 'clang --version'" >&2
  exit 1
fi
install_missing "libclang-rt-$clang_major-dev"
