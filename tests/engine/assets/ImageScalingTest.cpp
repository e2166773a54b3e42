// Pictures shrunk when a store decodes them: the pixels kept, the screen size they keep,
// atlas regions drawn where and with what they were, the pixel form prepared once, and no
// CPU copy left after an upload.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetStore.h"
#include "engine/assets/ImageScaler.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace assettest;

namespace {

class ImageScalingTest : public ::testing::Test {
 protected:
  TempDir m_dir;
  fs::path root() const { return m_dir.path() / "app"; }
  fs::path file(const std::string& relative) const { return root() / relative; }
  void SetUp() override { fs::create_directories(root()); }

  void load(AssetStore& store) {
    bool done = false;
    store.loadQueue([&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; }));
  }
};

// Left half one colour, right half another, so a region shows which part of the page it drew.
void writeTwoColourImage(const fs::path& path, int w, int h, std::uint32_t left, std::uint32_t right) {
  fs::create_directories(path.parent_path());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  auto fill = [s](int x, int width, std::uint32_t c) {
    SDL_Rect r{x, 0, width, s->h};
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c >> 24, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF));
  };
  fill(0, w / 2, left);
  fill(w / 2, w - w / 2, right);
  EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
}

std::vector<SDL_Vertex> drawnVertices(const DisplayObject& object) {
  auto renderer = Renderer::createOffscreen(8, 8);
  DrawList list;
  renderer->buildDrawList(object, list);
  return list.vertices();
}

}  // namespace

TEST_F(ImageScalingTest, PicturesKeepThePixelsTheyAreDrawnAtAndTheirScreenSize) {
  struct Case {
    int width, height;
    float scale;
    int keptWidth, keptHeight;
  };
  const Case cases[] = {
      {300, 150, 1.5f, 200, 100},  // a 1920 x 1080 design on a 1280 x 720 window: 4/9 of the pixels
      {301, 97, 1.5f, 201, 65},    // 200.67 and 64.67 round to the nearest pixel
      {64, 64, 2.0f, 32, 32},
      {300, 150, 1.0f, 300, 150},  // drawn 1:1
      {300, 150, 0.5f, 300, 150},  // drawn enlarged: never scaled up
      {31, 200, 1.5f, 31, 200},    // a side under 32 pixels: left as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.scale));
    writeImage(file("pic.png"), c.width, c.height, 0x336699FF);
    AssetStore store(c.scale, root());
    store.enqueue("pic.png");
    load(store);
    const TexturePtr texture = store.getTexture("pic");
    ASSERT_TRUE(texture);
    ASSERT_TRUE(texture->source()->surface());
    EXPECT_EQ(texture->source()->surface()->w, c.keptWidth);
    EXPECT_EQ(texture->source()->surface()->h, c.keptHeight);
    // The screen size is the picture's, whatever was kept.
    EXPECT_FLOAT_EQ(texture->width(), c.width / c.scale);
    EXPECT_FLOAT_EQ(texture->height(), c.height / c.scale);
    EXPECT_EQ(texture->source()->pixelWidth(), c.width);
    EXPECT_EQ(texture->source()->pixelHeight(), c.height);
  }
}

TEST_F(ImageScalingTest, AtlasRegionsOfAShrunkPageDrawWhereAndWhatTheFullPageDraws) {
  // Red on the left, blue on the right; regions in the page's own pixels, 2 apart as built.
  writeTwoColourImage(file("ui/ui.png"), 192, 96, 0xFF0000FF, 0x0000FFFF);
  const std::string json = R"({"image": "ui.png", "regions": [
      {"name": "left", "x": 2, "y": 2, "width": 92, "height": 90},
      {"name": "right", "x": 98, "y": 4, "width": 90, "height": 60}]})";
  writeBytes(file("ui/ui.atlas.json"), json);
  const float scale = 1.5f;
  AssetStore store(scale, root());
  store.enqueue("ui");
  load(store);
  ASSERT_EQ(store.getTexture("left")->source()->surface()->w, 128);  // the page was shrunk

  // The same page decoded whole, as before shrinking existed.
  auto full = TextureAtlas::fromJson(json, Texture::fromFile(file("ui/ui.png").string(), scale), "full");
  for (const char* name : {"left", "right"}) {
    SCOPED_TRACE(name);
    const TexturePtr shrunk = store.getTexture(name);
    const TexturePtr whole = full->texture(name);
    ASSERT_TRUE(shrunk && whole);
    EXPECT_FLOAT_EQ(shrunk->width(), whole->width());
    EXPECT_FLOAT_EQ(shrunk->height(), whole->height());
    auto a = std::make_shared<Image>(shrunk), b = std::make_shared<Image>(whole);
    for (auto* image : {a.get(), b.get()}) {
      image->setPosition(17, 9);
      image->setRotation(0.3f);
    }
    const auto va = drawnVertices(*a), vb = drawnVertices(*b);
    ASSERT_EQ(va.size(), vb.size());
    for (std::size_t i = 0; i < va.size(); ++i) {
      EXPECT_FLOAT_EQ(va[i].position.x, vb[i].position.x);
      EXPECT_FLOAT_EQ(va[i].position.y, vb[i].position.y);
      EXPECT_FLOAT_EQ(va[i].tex_coord.x, vb[i].tex_coord.x);
      EXPECT_FLOAT_EQ(va[i].tex_coord.y, vb[i].tex_coord.y);
    }
  }

  // Drawn, each region shows its own colour right to its edges, none of its neighbour's.
  auto renderer = Renderer::createOffscreen(160, 80);
  auto scenePtr = std::make_shared<Container>();
  Container& scene = *scenePtr;
  auto left = std::make_shared<Image>(store.getTexture("left"));
  auto right = std::make_shared<Image>(store.getTexture("right"));
  right->setPosition(80, 0);
  scene.addChild(left);
  scene.addChild(right);
  renderer->renderFrame(scene, 0x000000);
  using engine::testing::near;
  using engine::testing::pixelAt;
  EXPECT_TRUE(near(pixelAt(*renderer, 30, 30), 0xFF0000));
  EXPECT_TRUE(near(pixelAt(*renderer, 60, 30), 0xFF0000, 24)) << engine::testing::hex(pixelAt(*renderer, 60, 30));
  EXPECT_TRUE(near(pixelAt(*renderer, 81, 20), 0x0000FF, 24)) << engine::testing::hex(pixelAt(*renderer, 81, 20));
  EXPECT_TRUE(near(pixelAt(*renderer, 110, 20), 0x0000FF));
}

TEST_F(ImageScalingTest, PixelsArePreparedOnceInTheFormTheRenderersDraw) {
  // Half-transparent red, shrunk or not.
  writeImage(file("big.png"), 96, 96, 0xFF000080);
  writeImage(file("small.png"), 8, 8, 0xFF000080);
  struct Case {
    PixelForm form;
    int red;  // of a pixel after decoding, alpha 128
  };
  for (const Case c : {Case{PixelForm::Straight, 255}, Case{PixelForm::Premultiplied, 128}}) {
    SCOPED_TRACE(c.form == PixelForm::Straight ? "straight" : "premultiplied");
    pixelForm::rendererMade(c.form);  // as a renderer of that form does while it lives
    AssetStore store(1.5f, root());
    store.enqueue("big.png");
    store.enqueue("small.png");
    load(store);
    pixelForm::rendererGone(c.form);
    for (const char* name : {"big", "small"}) {
      SCOPED_TRACE(name);
      const auto& source = store.getTexture(name)->source();
      ASSERT_TRUE(source->surface());
      EXPECT_EQ(source->form(), c.form);
      const auto* p = static_cast<const Uint8*>(source->surface()->pixels) + source->surface()->pitch * 2 + 8;
      EXPECT_NEAR(p[0], c.red, 1);
      EXPECT_EQ(p[1], 0);
      EXPECT_NEAR(p[3], 128, 1);

      // An upload in the form held takes the pixels as they are; one in the other form
      // converts them in place, without a second copy.
      SDL_Surface* held = source->surface();
      auto renderer = Renderer::createOffscreen(4, 4);
      auto token = std::make_shared<RendererToken>();
      ASSERT_TRUE(source->textureFor(renderer->sdlRenderer(), token, false, c.form == PixelForm::Premultiplied));
      EXPECT_EQ(source->surface(), held);
      EXPECT_NEAR(p[0], c.red, 1);
      ASSERT_TRUE(source->textureFor(renderer->sdlRenderer(), token, false, c.form != PixelForm::Premultiplied));
      EXPECT_EQ(source->surface(), held);
      EXPECT_NE(source->form(), c.form);
      EXPECT_NEAR(p[0], c.form == PixelForm::Straight ? 128 : 255, 2);
    }
  }
  EXPECT_EQ(pixelForm::preferred(), PixelForm::Straight);
}

TEST_F(ImageScalingTest, UploadedTexturesKeepNoCpuCopy) {
  writeImage(file("ui/button.png"), 96, 48, 0x00FF00FF);
  writeImage(file("ui/sheet.png"), 128, 64, 0x0000FFFF);
  writeBytes(file("ui/sheet.atlas.json"), R"({"image": "sheet.png", "regions": [
      {"name": "a", "x": 0, "y": 0, "width": 64, "height": 64},
      {"name": "b", "x": 64, "y": 0, "width": 64, "height": 64}]})");
  AssetStore store(1.5f, root());
  store.enqueue("ui");
  load(store);
  auto renderer = Renderer::createOffscreen(200, 100, /*releasePixels=*/true);
  auto scenePtr = std::make_shared<Container>();
  Container& scene = *scenePtr;
  scene.addChild(std::make_shared<Image>(store.getTexture("button")));  // 64 x 32 units at (0, 0)
  auto a = std::make_shared<Image>(store.getTexture("a"));
  a->setPosition(0, 50);
  scene.addChild(a);
  renderer->renderFrame(scene, 0x000000);
  EXPECT_EQ(store.getTexture("button")->source()->surface(), nullptr);
  // Region "b" was never drawn, but shares the uploaded page with "a".
  EXPECT_EQ(store.getTexture("b")->source()->surface(), nullptr);
  // Still drawn from the uploaded texture, frame after frame.
  auto b = std::make_shared<Image>(store.getTexture("b"));
  b->setPosition(100, 0);
  scene.addChild(b);
  renderer->renderFrame(scene, 0x000000);
  EXPECT_TRUE(engine::testing::near(engine::testing::pixelAt(*renderer, 120, 20), 0x0000FF));
  EXPECT_TRUE(engine::testing::near(engine::testing::pixelAt(*renderer, 10, 20), 0x00FF00));
}

// Big pictures are shrunk in bands of rows on several threads: any number of bands, even or
// uneven, gives the very pixels of one pass, with no seam where two bands meet.
TEST(ImageScalerBands, AnyNumberOfBandsGivesThePixelsOfOnePass) {
  SurfaceHandle source(SDL_CreateRGBSurfaceWithFormat(0, 301, 203, 32, SDL_PIXELFORMAT_RGBA32));
  ASSERT_TRUE(source);
  auto* pixels = static_cast<std::uint8_t*>(source->pixels);
  for (int y = 0; y < source->h; ++y)
    for (int x = 0; x < source->w; ++x) {
      std::uint8_t* p = pixels + y * source->pitch + x * 4;
      const std::uint8_t alpha = static_cast<std::uint8_t>((x * 7 + y * 3) % 256);
      p[0] = static_cast<std::uint8_t>(std::min<int>(alpha, (x * y) % 251));  // premultiplied: colour <= alpha
      p[1] = static_cast<std::uint8_t>(std::min<int>(alpha, (x ^ y) & 0xFF));
      p[2] = static_cast<std::uint8_t>(std::min<int>(alpha, y));
      p[3] = alpha;
    }
  const SurfaceHandle onePass = ImageScaler::shrink(source.get(), 200, 135, 1);
  ASSERT_TRUE(onePass);
  auto bytesOf = [](const SDL_Surface* s) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < s->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
      bytes.insert(bytes.end(), row, row + s->w * 4);
    }
    return bytes;
  };
  for (const int bands : {2, 3, 4, 7, 0}) {
    SCOPED_TRACE(bands);
    const SurfaceHandle banded = ImageScaler::shrink(source.get(), 200, 135, bands);
    ASSERT_TRUE(banded);
    EXPECT_EQ(bytesOf(banded.get()), bytesOf(onePass.get()));
  }
}

// A picture without an alpha channel skips both conversions; one whose palette holds a
// transparent colour is not taken for opaque.
TEST_F(ImageScalingTest, OnlyPicturesWithoutTransparencySkipPremultiplying) {
  fs::create_directories(root());
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 200, 0, 0));
  ASSERT_EQ(IMG_SavePNG(rgb, file("opaque.png").c_str()), 0);
  SDL_FreeSurface(rgb);
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 8, SDL_PIXELFORMAT_INDEX8);
  const SDL_Color halfRed{255, 0, 0, 128};
  SDL_SetPaletteColors(indexed->format->palette, &halfRed, 0, 1);
  SDL_FillRect(indexed, nullptr, 0);
  ASSERT_EQ(IMG_SavePNG(indexed, file("palette.png").c_str()), 0);
  SDL_FreeSurface(indexed);

  pixelForm::rendererMade(PixelForm::Premultiplied);
  AssetStore store(1.5f, root());
  store.enqueue("opaque.png");
  store.enqueue("palette.png");
  load(store);
  pixelForm::rendererGone(PixelForm::Premultiplied);
  struct Case {
    const char* name;
    int red;
    int alpha;
  };
  for (const Case c : {Case{"opaque", 200, 255}, Case{"palette", 128, 128}}) {
    SCOPED_TRACE(c.name);
    const auto texture = store.getTexture(c.name);
    ASSERT_TRUE(texture);
    const auto& source = texture->source();
    ASSERT_TRUE(source->surface());
    EXPECT_EQ(source->form(), PixelForm::Premultiplied);
    EXPECT_EQ(source->surface()->w, 64) << "shrunk";
    const auto* p = static_cast<const Uint8*>(source->surface()->pixels) + source->surface()->pitch * 2 + 8;
    EXPECT_NEAR(p[0], c.red, 1);
    EXPECT_NEAR(p[3], c.alpha, 1);
  }
}
