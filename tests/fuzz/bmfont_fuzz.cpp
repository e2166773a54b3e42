// A bitmap-font description (BMFont XML) read against two loaded pages, as the font registry
// reads the app's fonts; a font that reads is asked for glyphs and kernings as text layout asks.
#include "engine/text/BitmapFont.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::vector<engine::TexturePtr> pages;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  pages = {engine::Texture::solid(256, 256, 0xFFFFFFFF), engine::Texture::solid(128, 64, 0xFFFFFFFF)};
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  const bool rightToLeft = size > 0 && (data[size - 1] & 1);
  const auto font = engine::BitmapFont::fromTextures(fuzzing::asText(data, size), pages, rightToLeft, "fuzz.fnt");
  for (char32_t c : {U'A', U'a', U' ', U'\u0627', U'\u4e2d'}) {
    if (const engine::BitmapGlyph* g = font->glyph(c)) {
      if (g->source && (g->u0 < 0 || g->u1 > 1 || g->v0 < 0 || g->v1 > 1)) __builtin_trap();  // off its page
    }
    font->kerning(c, U'A');
  }
  return 0;
}
