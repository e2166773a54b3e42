#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"

using namespace engine;

// SDL's software triangle filler reads past its texture on large triangles; backgrounds
// larger than the screen must still draw (run under the sanitizer).
TEST(LargeQuad, ABackgroundLargerThanTheScreenDrawsOnTheSoftwareRenderer) {
  auto renderer = Renderer::createOffscreen(1920, 1080);
  auto stage = std::make_shared<Stage>(1920, 1080);
  auto back = std::make_shared<Image>(Texture::solid(2400, 1350, 0x3080F0FF));
  back->alignPivotToCenter();
  back->setPosition(960, 540);
  back->setRotation(0.05f);  // not axis-aligned either
  stage->addChild(back);
  renderer->renderFrame(*stage, 0);
  SDL_Surface* pixels = renderer->readPixels();
  ASSERT_NE(pixels, nullptr);
  for (const auto& [x, y] : {std::pair{5, 5}, {960, 540}, {1914, 1074}}) {
    const auto* p = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch + x * 4;
    EXPECT_EQ(p[0], 0x30) << x << "," << y;
    EXPECT_EQ(p[2], 0xF0) << x << "," << y;
  }
  SDL_FreeSurface(pixels);
}
