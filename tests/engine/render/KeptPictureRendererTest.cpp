// The renderer's kept picture: a frame redraws only the damage, a lost picture or a new clear
// colour redraws everything, and where render targets are refused every frame is drawn whole.
#include <gtest/gtest.h>

#include <functional>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using engine::testing::hex;
using engine::testing::pixelAt;

namespace {

constexpr int W = 64;
constexpr int H = 48;
constexpr PixelRect WHOLE{0, 0, W, H};

// Takes both pictures and frees them.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  const bool same = a && b && engine::testing::firstDifference(*a, *b).empty();
  if (a) SDL_FreeSurface(a);
  if (b) SDL_FreeSurface(b);
  return same;
}

class KeptPictureRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    red = stage.add(std::make_shared<Quad>(8, 8, 0xFF0000));
    red->setPosition(4, 4);
    picture = stage.add(std::make_shared<Image>(Texture::solid(10, 10, 0x0000FFFF)));
    picture->setPosition(40, 30);
    picture->setAlpha(0.5f);
  }
  void TearDown() override { Renderer::refuseRenderTargetsForTests(false); }

  bool frame() { return renderer->renderFrame(stage, clear); }
  bool redrewWhole() const { return renderer->lastRedrawn() == std::vector<PixelRect>{WHOLE}; }
  bool matchesAWholeRedraw() { return samePixels(renderer->readPixels(), renderer->readWholeRedraw(stage, clear)); }

  std::unique_ptr<Renderer> renderer = Renderer::createOffscreen(W, H);
  Stage stage{W, H};
  Quad* red = nullptr;
  Image* picture = nullptr;
  std::uint32_t clear = 0x202020;
};

TEST_F(KeptPictureRenderer, AMoveRedrawsOnlyWhereTheObjectWasAndIs) {
  ASSERT_TRUE(frame());
  EXPECT_TRUE(redrewWhole());  // the first frame
  EXPECT_TRUE(renderer->keepsPicture());
  const std::uint64_t presents = renderer->presentCount();

  red->setX(10);
  ASSERT_TRUE(frame());
  EXPECT_EQ(renderer->presentCount(), presents + 1);
  ASSERT_EQ(renderer->lastRedrawn().size(), 1u);
  EXPECT_EQ(renderer->lastRedrawn().front(), (PixelRect{3, 3, 19, 13}));  // old and new, one pixel grown
  EXPECT_TRUE(matchesAWholeRedraw());
  EXPECT_EQ(pixelAt(*renderer, 5, 8), 0x202020u) << hex(pixelAt(*renderer, 5, 8));  // where it was
  EXPECT_EQ(pixelAt(*renderer, 16, 8), 0xFF0000u) << hex(pixelAt(*renderer, 16, 8));

  EXPECT_FALSE(frame());  // nothing pending: nothing drawn
  EXPECT_EQ(renderer->presentCount(), presents + 1);
}

// Over something else, the redraw repeats what lies beneath within the damage: the half
// transparent picture moves over the red quad and off it again.
TEST_F(KeptPictureRenderer, ARedrawOverOthersDrawsThemBeneathInOrder) {
  frame();
  for (float x : {8.0f, 2.0f, 40.0f}) {
    SCOPED_TRACE(x);
    picture->setPosition(x, 2);
    frame();
    EXPECT_FALSE(redrewWhole());
    EXPECT_TRUE(matchesAWholeRedraw());
  }
}

TEST_F(KeptPictureRenderer, WhatLosesThePictureRedrawsItWhole) {
  struct Case {
    const char* name;
    std::function<void()> loss;
  };
  const Case cases[] = {
      {"the window's pixels lost", [&] { renderer->requestRedraw(); }},
      {"the render targets lost", [&] { renderer->renderTargetsLost(); }},
      {"a new clear colour", [&] { clear = 0x0000FF; }},
  };
  frame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    red->setY(red->y() + 1);  // a small change too: it is still drawn whole
    c.loss();
    frame();
    EXPECT_TRUE(redrewWhole());
    EXPECT_TRUE(renderer->keepsPicture());
    EXPECT_TRUE(matchesAWholeRedraw());
  }
}

// A driver that refuses render targets: one trace, and every frame drawn whole onto the output.
TEST_F(KeptPictureRenderer, RefusedRenderTargetsAreTracedOnceAndEveryFrameIsDrawnWhole) {
  engine::testing::TraceCapture traces;
  Renderer::refuseRenderTargetsForTests(true);
  renderer = Renderer::createOffscreen(W, H);
  for (int x = 4; x < 20; x += 4) {
    red->setX(static_cast<float>(x));
    ASSERT_TRUE(frame());
    EXPECT_TRUE(redrewWhole());
    EXPECT_FALSE(renderer->keepsPicture());
    EXPECT_EQ(pixelAt(*renderer, x + 4, 8), 0xFF0000u);
    EXPECT_EQ(pixelAt(*renderer, x - 2, 8), 0x202020u);
  }
  renderer->requestRedraw();  // a new chance changes nothing: still refused, not traced again
  frame();
  EXPECT_EQ(traces.count("no render target"), 1);
}

}  // namespace
