// A PNG file in an asset folder, loaded through the asset store as every screen loads its
// pictures: read and decoded on a worker, made a texture on the main thread. Every load must
// complete, whatever the file holds.
#include "engine/assets/AssetStore.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  fuzzing::writeFile(fuzzing::scratchFolder() / "art" / "picture.png", fuzzing::asText(data, size));
  engine::AssetStore store(2, fuzzing::scratchFolder());
  store.enqueue("art/picture.png");
  bool complete = false;
  store.loadQueue([&complete] { complete = true; });
  fuzzing::pumpUntil([&complete] { return complete; }, "a picture's load");
  if (const auto texture = store.getTexture("picture")) texture->width();
  return 0;
}
