#!/usr/bin/env bash
# What a child hears in the first scene: the real game in a window under Xvfb, with voice
# prompts from the build's loopback server, and SDL's disk audio driver writing what the
# speaker would get (float32 stereo at 48 kHz) to a file. PLAY, SKIP, the sheep on the map,
# then about 30 s in its scene with a tap every 2.5 s (wake, food, care, the sheep itself, ...),
# so its music, voice prompts and effects sound together.
# Then it reads the file: the samples at full scale (|s| >= 1, which the device turns into
# 32767), the peak and RMS of each second, and with sox a spectrogram. It fails when any
# sample is at full scale, or when the recording is too short or silent.
# Skips (77) without Xvfb or xdotool.
# playthrough_audio.sh <game executable> <output folder> [<build folder with the voice server>]
set -u
game=$1
out=$2
build=${3:-$(dirname "$(dirname "$game")")}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
mkdir -p "$out"
recording=$out/playthrough.raw
rm -f "$recording"

. "$(dirname "$0")/game_window.sh"
. "$(dirname "$0")/../../scripts/voice_server.sh"
record_to_file() { export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$recording; }
before_launch=record_to_file
start_voice_server "$build" || { echo "the voice-prompt server of $build did not start"; exit 1; }
start_game_window "$game" || exit 1

sleep 4          # first loading screen, the main menu's fade-in; the voice prompts download
tap 610 560      # PLAY
sleep 3
tap 1657 982     # SKIP the intro movie
sleep 4          # the map fades in
tap 765 745      # the sheep
sleep 4          # its scene loads and fades in
# The centres of the sheep scene's touch areas, tapped in turn as a child would.
for spot in 1520,250 970,590 1280,880 660,880 1290,520 970,590 1280,880 660,880 1290,520 430,420 970,590 430,420; do
  tap "${spot%,*}" "${spot#*,}"
  sleep 2.5
done
kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the play-through"
if grep -E "threw|Sanitizer" "$storage/game.log"; then exit 1; fi
stop_game_window  # closing the device ends the file

python3 - "$recording" <<'PY' || exit 1
import array, math, sys
samples = array.array("f")
with open(sys.argv[1], "rb") as f:
    data = f.read()
    samples.frombytes(data[: len(data) // 8 * 8])
rate = 48000
seconds = len(samples) // 2 / rate
full = sum(1 for s in samples if abs(s) >= 1.0)
peak = max((abs(s) for s in samples), default=0.0)
print(f"{seconds:.1f} s recorded, {full} samples at full scale, peak {peak:.4f}")
print("second  peak    RMS")
for start in range(0, len(samples), 2 * rate):
    part = samples[start:start + 2 * rate]
    rms = math.sqrt(sum(s * s for s in part) / len(part))
    print(f"{start // (2 * rate):6d}  {max(abs(s) for s in part):.4f}  {rms:.4f}")
if seconds < 40 or peak < 0.1:
    sys.exit("the recording is too short or silent")
if full:
    sys.exit("samples at full scale: the mix clips")
PY
if command -v sox >/dev/null; then
  sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$recording" -n stats 2>&1 | sed -n '1,12p'
  sox -t raw -r 48000 -e floating-point -b 32 -c 2 "$recording" -n remix 1 spectrogram -x 1600 -y 400 \
    -t "play-through" -o "$out/playthrough-spectrogram.png"
  echo "spectrogram in $out/playthrough-spectrogram.png"
fi
