// An atlas read straight from its files (not through an asset store) is held to the store's
// limits: the description to the data file limit, its page to the picture limit.
#include <gtest/gtest.h>

#include "engine/assets/DataFile.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using namespace assettest;

namespace {

std::string atlasOf(const std::string& image) {
  return R"({"image": ")" + image + R"(", "regions": [{"name": "a", "x": 0, "y": 0, "width": 1, "height": 1}]})";
}

}  // namespace

TEST(TextureAtlasFile, IsHeldToTheAssetStoresLimits) {
  TempDir dir;
  writeImage(dir / "page.png", 8, 8, 0xFFFFFFFF);
  writeImage(dir / "wide.png", 8193, 1, 0xFFFFFFFF);
  writeBytes(dir / "ok.atlas.json", atlasOf("page.png"));
  writeBytes(dir / "big.atlas.json", atlasOf("page.png") + std::string(DataFile::MAX_BYTES, ' '));
  fs::create_directories(dir / "folder.atlas.json");
  writeBytes(dir / "wide.atlas.json", atlasOf("wide.png"));
  struct Case {
    const char* file;
    bool loads;
    std::string traced;
  };
  const Case cases[] = {
      {"ok.atlas.json", true, ""},
      {"big.atlas.json", false, "over its limit of 4194304"},
      {"folder.atlas.json", false, "it is not a readable file"},
      {"missing.atlas.json", false, "it is not a readable file"},
      {"wide.atlas.json", false, "8193 x 1 pixels, over 8192 a side"},
  };
  for (const Case& c : cases) {
    TraceCapture traces;
    const auto atlas = TextureAtlas::fromFile((dir / c.file).string(), 1);
    ASSERT_NE(atlas, nullptr) << c.file;
    EXPECT_EQ(atlas->texture("a") != nullptr, c.loads) << c.file;
    if (!c.traced.empty()) {
      EXPECT_TRUE(traces.contains(c.traced)) << c.file;
    }
  }
}
