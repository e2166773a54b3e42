#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <fstream>

#include "engine/display/DisposalQueue.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using engine::testing::near;
using engine::testing::pixelAt;
using engine::testing::TraceCapture;

namespace {

// A valid 30 x 10 PNG (opaque green), encoded in memory.
std::vector<unsigned char> pngBytes() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  std::vector<unsigned char> bytes(64 * 1024);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(s, rw, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}

std::uint32_t drawOnce(const TexturePtr& texture, int x, int y) {
  auto renderer = Renderer::createOffscreen(40, 40);
  Stage stage(40, 40);
  stage.addChild(std::make_shared<Image>(texture));
  renderer->renderFrame(stage, 0x000000);
  return pixelAt(*renderer, x, y);
}

TEST(Texture, DecodesPngFromMemoryWithScale) {
  const auto bytes = pngBytes();
  const TexturePtr t = Texture::fromMemory(bytes.data(), bytes.size(), 2);
  ASSERT_FALSE(t->isEmpty());
  EXPECT_EQ(t->region().w, 30);
  EXPECT_FLOAT_EQ(t->width(), 15);
  EXPECT_FLOAT_EQ(t->height(), 5);
  EXPECT_TRUE(near(drawOnce(t, 5, 2), 0x00FF00));
}

struct BadImage {
  const char* name;
  std::function<std::vector<unsigned char>()> bytes;
  friend std::ostream& operator<<(std::ostream& out, const BadImage& c) { return out << c.name; }
};

class TextureBadMemory : public ::testing::TestWithParam<BadImage> {};

TEST_P(TextureBadMemory, GivesTracedEmptyTextureThatDrawsNothing) {
  TraceCapture traces;
  const auto bytes = GetParam().bytes();
  const TexturePtr t = Texture::fromMemory(bytes.data(), bytes.size(), 1, "bad.png");
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->isEmpty());
  EXPECT_EQ(t->width(), 0);
  EXPECT_TRUE(traces.contains("\"bad.png\""));
  EXPECT_EQ(drawOnce(t, 1, 1), 0x000000u);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TextureBadMemory,
    ::testing::Values(BadImage{"Empty", [] { return std::vector<unsigned char>{}; }},
                      BadImage{"NotAnImage", [] { return std::vector<unsigned char>(200, 0x5A); }},
                      BadImage{"TruncatedPng",
                               [] {
                                 auto b = pngBytes();
                                 b.resize(b.size() / 2);
                                 return b;
                               }},
                      BadImage{"CorruptPngBody",
                               [] {
                                 auto b = pngBytes();
                                 for (std::size_t i = 40; i < b.size(); ++i) b[i] ^= 0xA5;
                                 return b;
                               }}),
    [](const ::testing::TestParamInfo<BadImage>& paramInfo) { return paramInfo.param.name; });

TEST(Texture, NullMemoryGivesTracedEmptyTexture) {
  TraceCapture traces;
  const TexturePtr t = Texture::fromMemory(nullptr, 10, 1, "null");
  EXPECT_TRUE(t->isEmpty());
  EXPECT_TRUE(traces.contains("\"null\""));
}

TEST(Texture, MissingAndCorruptFilesGiveTracedEmptyTexture) {
  TraceCapture traces;
  EXPECT_TRUE(Texture::fromFile("/nonexistent/picture.png")->isEmpty());
  EXPECT_TRUE(traces.contains("/nonexistent/picture.png"));

  const std::string path = ::testing::TempDir() + "corrupt_texture.png";
  {
    auto bytes = pngBytes();
    bytes.resize(bytes.size() / 2);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  EXPECT_TRUE(Texture::fromFile(path)->isEmpty());
  EXPECT_TRUE(traces.contains(path));
  std::remove(path.c_str());
}

TEST(Texture, SubTextureIsClippedToItsParent) {
  const TexturePtr page = Texture::solid(40, 20, 0xFFFFFFFF, 2);
  const TexturePtr part = page->subTexture({30, 10, 20, 20});  // reaches past the page
  EXPECT_EQ(part->region().w, 10);
  EXPECT_EQ(part->region().h, 10);
  EXPECT_FLOAT_EQ(part->width(), 5);
  EXPECT_FLOAT_EQ(part->u0(), 0.75f);
  EXPECT_FLOAT_EQ(part->v1(), 1.0f);
  EXPECT_TRUE(page->subTexture({50, 50, 5, 5})->isEmpty());
}

// Lifetime: the renderer that uploaded a texture can go first, and images share textures.
TEST(TextureLifetime, TextureOutlivesTheRendererThatUploadedIt) {
  const TexturePtr texture = Texture::solid(10, 10, 0xFF0000FF);
  EXPECT_TRUE(near(drawOnce(texture, 5, 5), 0xFF0000));  // that renderer is gone now
  // A second renderer uploads again; the stale SDL_Texture is never touched.
  EXPECT_TRUE(near(drawOnce(texture, 5, 5), 0xFF0000));
  auto keep = Renderer::createOffscreen(10, 10);
  Stage stage(10, 10);
  stage.addChild(std::make_shared<Image>(texture));
  keep->renderFrame(stage, 0);
  // The texture (and its upload) is freed while this renderer still lives.
  stage.removeChildren(true);
  DisposalQueue::flush();
}

// Destroying a renderer frees the SDL_Textures uploaded to it; the texture that goes afterwards
// frees its pixels and hands SDL no stale handle. SDL refuses a freed texture as an invalid
// parameter, which is what shows here: SDL itself is not instrumented, so the sanitizer does
// not see it read the freed memory.
TEST(TextureLifetime, TextureFreedAfterItsRenderer) {
  auto renderer = Renderer::createOffscreen(10, 10);
  TexturePtr texture = Texture::solid(10, 10, 0x00FF00FF);
  const std::weak_ptr<TextureSource> pixels = texture->source();
  {
    Stage stage(10, 10);
    stage.addChild(std::make_shared<Image>(texture));
    renderer->renderFrame(stage, 0);
  }
  ASSERT_TRUE(near(pixelAt(*renderer, 5, 5), 0x00FF00));  // uploaded to this renderer
  renderer.reset();
  SDL_ClearError();
  texture.reset();
  EXPECT_TRUE(pixels.expired());
  EXPECT_STREQ(SDL_GetError(), "");
}

TEST(TextureLifetime, ReleasingAnImageKeepsASharedTexture) {
  TexturePtr texture = Texture::solid(10, 10, 0x0000FFFF);
  const std::weak_ptr<Texture> watch = texture;
  auto renderer = Renderer::createOffscreen(30, 10);
  Stage stage(30, 10);
  auto first = std::make_shared<Image>(texture);
  auto second = std::make_shared<Image>(texture);
  second->setX(20);
  stage.addChild(first);
  stage.addChild(second);
  renderer->renderFrame(stage, 0);
  texture.reset();  // the store lets go too: only the second image holds it after this

  first->removeFromParent(true);
  first.reset();
  DisposalQueue::flush();
  ASSERT_FALSE(watch.expired());
  renderer->renderFrame(stage, 0);
  EXPECT_TRUE(near(pixelAt(*renderer, 25, 5), 0x0000FF));
  EXPECT_EQ(pixelAt(*renderer, 5, 5), 0x000000u);

  second->removeFromParent(true);
  second.reset();
  DisposalQueue::flush();
  EXPECT_TRUE(watch.expired());
  renderer->renderFrame(stage, 0);  // nothing left that points at the freed texture
}

}  // namespace
