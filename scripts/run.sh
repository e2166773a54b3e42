#!/usr/bin/env bash
# Installs what is missing, builds the game, and starts it. Unless PELLOWIN_VOICE_URL is already
# set, a loopback web server offers the build's voice-prompt site (build/release/voice-server)
# for as long as the game runs, and the game is pointed at it. Safe to run twice, also at once:
# each run has its own server on its own free port.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The game with everything it loads, and the voice-prompt site with its server; the tests and
# benchmarks are left to test.sh.
bash scripts/build.sh release pellowin voice_archives voice_server

if [ -z "${PELLOWIN_VOICE_URL:-}" ]; then
  # The server's parent is this process, which becomes the game below, so the server lives
  # exactly as long as the game, however the game ends.
  . scripts/voice_server.sh
  if start_voice_server build/release; then
    echo "Voice prompts from $PELLOWIN_VOICE_URL (requests logged in build/release/voice-server.log)"
  else
    echo "The voice-prompt server did not start (see build/release/voice-server.log); the game runs without voice prompts" >&2
  fi
else
  echo "Voice prompts from $PELLOWIN_VOICE_URL"
fi

exec build/release/app/pellowin "$@"
