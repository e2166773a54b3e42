/*
 * Checks that a texture made over PNG bytes takes its size from the header and is decoded only
 * once a frame draws it, and that bytes which cannot be decoded end in a texture that draws
 * nothing. The tests encode their pictures in memory and draw them offscreen.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <vector>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {
// Encodes into a fixed buffer of 65536 bytes and cuts it to the stream position after the save, so
// w and h must stay small enough for the PNG to fit.
std::vector<std::uint8_t> pngOf(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
  std::vector<std::uint8_t> bytes(1 << 16);
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  IMG_SavePNG_RW(s, rw, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}
}  // namespace

TEST(StaticPng, IsMeasuredFromItsHeaderAndDecodedOnlyWhenFirstDrawn) {
  static const std::vector<std::uint8_t> png = pngOf(40, 20);
  auto texture = Texture::fromStaticPng(png, 2, "green");
  // 40 x 20 pixels at scale 2 measure 20 x 10.
  EXPECT_FLOAT_EQ(texture->width(), 20);
  EXPECT_FLOAT_EQ(texture->height(), 10);
  EXPECT_EQ(texture->source()->surface(), nullptr);  // nothing decoded yet

  auto renderer = Renderer::createOffscreen(64, 64);
  auto stage = std::make_shared<Stage>(64, 64);
  stage->addChild(std::make_shared<Image>(texture));
  renderer->renderFrame(*stage, 0);
  ASSERT_NE(texture->source()->surface(), nullptr);
  SDL_Surface* pixels = renderer->readPixels();
  // Pixel (5, 5): five rows of pitch bytes, then five pixels of 4 bytes, inside the 20 x 10
  // picture.
  const auto* p = static_cast<const Uint8*>(pixels->pixels) + 5 * pixels->pitch + 5 * 4;
  EXPECT_EQ(p[1], 255);  // green
  SDL_FreeSurface(pixels);
}

TEST(StaticPng, BytesThatAreNoPngGiveAnEmptyTexture) {
  static const std::uint8_t garbage[32] = {1, 2, 3};
  auto texture = Texture::fromStaticPng(garbage, 1, "garbage");
  EXPECT_TRUE(texture->isEmpty());
  // A header that promises more than the body holds: measured, then empty once drawn.
  static std::vector<std::uint8_t> cut = pngOf(8, 8);
  // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 40 keep the size readable and
  // lose the picture data.
  cut.resize(40);
  auto broken = Texture::fromStaticPng(cut, 1, "cut");
  EXPECT_FALSE(broken->isEmpty());
  auto renderer = Renderer::createOffscreen(16, 16);
  auto stage = std::make_shared<Stage>(16, 16);
  stage->addChild(std::make_shared<Image>(broken));
  renderer->renderFrame(*stage, 0);  // traced, draws nothing, no crash
  EXPECT_EQ(broken->source()->surface(), nullptr);
}
