# Sourced: start_voice_server <build folder> starts the build's loopback voice-prompt server
# on a free port, offering <build folder>/voice-server, and exports PELLOWIN_VOICE_URL with
# its address. The server ends by itself when its parent process ends. Returns 1 (and leaves
# PELLOWIN_VOICE_URL unset) when the server did not start; its log is <build folder>/voice-server.log.
start_voice_server() {
  local build=$1 work address
  work=$(mktemp -d)
  "$build/tools/voice_server/voice_server" "$build/voice-server" >"$work/address" 2>"$build/voice-server.log" &
  voice_server_pid=$!
  # The server's first line is its address.
  for _ in $(seq 100); do
    [ "$(wc -l <"$work/address")" -ge 1 ] && break
    kill -0 "$voice_server_pid" 2>/dev/null || break
    sleep 0.05
  done
  address=$(head -n 1 "$work/address")
  rm -rf "$work"
  if [ -z "$address" ]; then
    kill "$voice_server_pid" 2>/dev/null || true
    return 1
  fi
  export PELLOWIN_VOICE_URL=$address
}
