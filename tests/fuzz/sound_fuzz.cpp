// Sound file bytes (WAV, OGG, FLAC, MP3) decoded and converted to the mixer's rate, as the
// asset store decodes every sound on its workers.
#include "engine/audio/Sound.h"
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
  return 0;
}
