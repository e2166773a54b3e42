// Sound file bytes (WAV, OGG, FLAC, MP3) decoded and converted to the mixer's rate, as the
// asset store decodes every sound on its workers; and their WAV header read, as a voice
// archive's entries are checked before they are written.
#include <cmath>
#include <string>

#include "engine/audio/Sound.h"
#include "engine/audio/WavHeader.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  const std::vector<std::uint8_t> bytes(data, data + size);
  const auto sound = engine::Sound::decode(bytes, engine::Sound::DEFAULT_RATE, "fuzz.wav");
  if (sound && sound->frames() > 0) sound->sample(sound->frames() - 1, 1);
  std::string error;
  if (const auto header = engine::WavHeader::read(bytes, error)) {
    if (header->dataBytes > size || !std::isfinite(header->seconds())) __builtin_trap();  // a length the file lacks
  }
  return 0;
}
