#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need (clang and its
# libFuzzer runtime for the fuzz configuration). Safe to run twice:
# it asks apt only for what is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-image-dev libsndfile1-dev nlohmann-json3-dev
  libcurl4-openssl-dev libzip-dev libcpp-httplib-dev libfribidi-dev libpixman-1-dev
  libfreetype-dev libcairo2-dev libjpeg-dev fonts-dejavu-core fonts-noto-cjk
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool espeak-ng sox libx11-dev libxdamage-dev libxtst-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
