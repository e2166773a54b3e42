#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Unless PELLOWIN_VOICE_URL is already
# set, a loopback web server offers the build's voice-prompt site (build/release/voice-server)
# for as long as the game runs, and the game is pointed at it. Safe to run twice, also at once:
# each run has its own server on its own free port.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh release
cmake --build build/release --target voice_archives voice_server -j "$(nproc)" >/dev/null

if [ -z "${PELLOWIN_VOICE_URL:-}" ]; then
  work=$(mktemp -d)
  log=build/release/voice-server.log
  # The server ends by itself when its parent ends. Its parent is this process, which becomes
  # the game below, so the server lives exactly as long as the game, however the game ends.
  build/release/tools/voice_server/voice_server build/release/voice-server >"$work/address" 2>"$log" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT  # until the game takes over
  # The server's first line is its address.
  for _ in $(seq 100); do
    [ "$(wc -l <"$work/address")" -ge 1 ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  address=$(head -n 1 "$work/address")
  rm -rf "$work"
  trap - EXIT
  if [ -n "$address" ]; then
    export PELLOWIN_VOICE_URL=$address
    echo "Voice prompts from $PELLOWIN_VOICE_URL (requests logged in $log)"
  else
    kill "$server_pid" 2>/dev/null || true
    echo "The voice-prompt server did not start (see $log); the game runs without voice prompts" >&2
  fi
else
  echo "Voice prompts from $PELLOWIN_VOICE_URL"
fi

exec build/release/app/pellowin "$@"
