// An atlas description cut against a loaded page, as the store and the bundle loader cut it,
// and the page name the loaders read from it first.
#include "engine/render/TextureAtlas.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
engine::TexturePtr page;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  page = engine::Texture::solid(512, 256, 0xFFFFFFFF);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  const std::string_view json = fuzzing::asText(data, size);
  engine::TextureAtlas::pageFileOf(json);
  const auto atlas = engine::TextureAtlas::fromJson(json, page, "fuzz.atlas.json");
  for (const std::string& name : atlas->names()) {
    const auto region = atlas->texture(name);
    if (!region || region->u0() < 0 || region->v1() > 1) __builtin_trap();  // a region leaves its page
  }
  atlas->textures("a");
  return 0;
}
