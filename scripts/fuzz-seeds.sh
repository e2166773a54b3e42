#!/usr/bin/env bash
# Collects seed inputs for the fuzz targets from a build's generated content:
# fuzz-seeds.sh [config] (default release) -> build/fuzz/corpus/<target>/. A few
# representative files per target, each under the fuzzers' 64 KiB input limit.
set -euo pipefail
cd "$(dirname "$0")/.."
from=build/${1:-release}
app=$from/app
[ -d "$app/assets" ] || { echo "no generated content in $app: build it first (scripts/build.sh ${1:-release})" >&2; exit 1; }
out=build/fuzz/corpus
mkdir -p "$out"

# Up to n files matching a pattern under a folder, smallest first, each at most 64 KiB.
pick() {
  local n=$1 dir=$2 pattern=$3
  find "$dir" -type f -name "$pattern" -size -64k -printf '%s %p\n' 2>/dev/null | sort -n | head -n "$n" | cut -d' ' -f2-
}
copy() {
  local target=$1 file
  mkdir -p "$out/$target"
  while read -r file; do [ -n "$file" ] && cp "$file" "$out/$target/$(echo "$file" | tr / _)"; done
}
# A state file's framing: a 2-byte big-endian length, then the text.
framed() {
  local text=$1 n=${#1}
  printf "\\x$(printf %02x $((n >> 8)))\\x$(printf %02x $((n & 255)))%s" "$text"
}

pick 5 "$app" '*.atlas.json' | copy atlas
find "$app" -type f -name '*.timeline.json' -size -64k | sort | awk 'NR % 40 == 1' | head -n 12 | copy timeline
pick 4 "$app" '*.png' | copy png_store
pick 6 "$app/assets/baseSounds" '*.wav' | copy sound
{ pick 3 "$from/content/fonts/out" '*.fnt'; pick 2 "$app/demo" '*.fnt'; } | copy bmfont
pick 2 "$from/voice-server" '*.zip' | copy zip

mkdir -p "$out/animal_data"
for file in "$app"/assets/data/*Data.json; do
  name=$(basename "$file" .json)
  { echo "$name"; cat "$file"; } >"$out/animal_data/$name"
done

# A bundle seed is the manifest, the atlas descriptions and three of the timelines it names,
# each file after a line "@@ <name>"; the atlases name the target's own small page.
mkdir -p "$out/bundle"
for manifest in $(find "$app" -path '*bundle/bundle.json' | sort | head -n 3); do
  dir=$(dirname "$manifest")
  seed=$out/bundle/$(echo "$dir" | tr / _)
  cat "$manifest" >"$seed"
  for atlas in "$dir"/*.atlas.json; do
    printf '\n@@ %s\n' "$(basename "$atlas")" >>"$seed"
    sed 's/"image" *: *"[^"]*"/"image":"page.png"/' "$atlas" >>"$seed"
  done
  for timeline in $(ls "$dir"/*.timeline.json | head -n 3); do
    printf '\n@@ %s\n' "$(basename "$timeline")" >>"$seed"
    cat "$timeline" >>"$seed"
  done
done

mkdir -p "$out/versions" "$out/state_file"
for file in "$from"/voice-server/*/versions.json; do
  [ -f "$file" ] && framed "$(tr -d '\n' <"$file")" >"$out/versions/$(echo "$file" | tr / _)"
done
framed '{"settings":{"language":"en"}}' | { printf '\x00'; cat; } >"$out/state_file/settings-en"

for dir in "$out"/*/; do echo "$(basename "$dir"): $(ls "$dir" | wc -l) seeds"; done
