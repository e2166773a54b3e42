// The window renderer on SDL's software renderer, as it runs where OpenGL is a software
// rasterizer: SDL's dummy video driver gives the window a framebuffer to blit into.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/ScopedEnvironment.h"

using namespace engine;
using engine::testing::hex;
using engine::testing::near;
using engine::testing::pixelAt;

namespace {

class SoftwareWindowRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already set up with another driver";
    if (SDL_VideoInit("dummy") != 0) GTEST_SKIP() << "no dummy video driver: " << SDL_GetError();
    m_videoStarted = true;
    m_window = SDL_CreateWindow("software window test", 0, 0, 64, 48, SDL_WINDOW_ALLOW_HIGHDPI);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_VideoQuit();
  }

  SDL_Window* m_window = nullptr;
  bool m_videoStarted = false;
};

TEST_F(SoftwareWindowRenderer, DrawsIntoTheWindowAndReadsItBack) {
  auto renderer = Renderer::createForWindow(m_window, WindowRenderer::Software);
  ASSERT_TRUE(renderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer->sdlRenderer(), &info);
  EXPECT_STREQ(info.name, "software");
  EXPECT_EQ(renderer->outputWidth(), 64);
  EXPECT_EQ(renderer->outputHeight(), 48);

  Stage stage(64, 48);
  auto red = std::make_shared<Quad>(16, 16, 0xFF0000);
  red->setX(8);
  red->setY(8);
  stage.addChild(red);
  renderer->renderFrame(stage, 0x0000FF);
  EXPECT_TRUE(near(pixelAt(*renderer, 12, 12), 0xFF0000)) << hex(pixelAt(*renderer, 12, 12));
  EXPECT_TRUE(near(pixelAt(*renderer, 40, 30), 0x0000FF)) << hex(pixelAt(*renderer, 40, 30));
}

// No custom blends here, so "screen" falls back to additive on straight colours: a
// premultiplied vertex would be weighted by its alpha twice and come out at 0x909090.
TEST_F(SoftwareWindowRenderer, ScreenFallsBackToAdditiveOnStraightColours) {
  auto renderer = Renderer::createForWindow(m_window, WindowRenderer::Software);
  ASSERT_TRUE(renderer);
  EXPECT_FALSE(renderer->composesScreenBlend());
  Stage stage(64, 48);
  auto glow = std::make_shared<Quad>(32, 32, 0x404040);
  glow->setBlendMode(BlendMode::Screen);
  glow->setAlpha(0.5f);
  stage.addChild(glow);
  renderer->renderFrame(stage, 0x808080);
  EXPECT_TRUE(near(pixelAt(*renderer, 10, 10), 0xA0A0A0)) << hex(pixelAt(*renderer, 10, 10));
}

// Without an override the dummy driver has no GL, so the choice is software, said once.
TEST_F(SoftwareWindowRenderer, ChoiceIsTracedOnce) {
  engine::testing::TraceCapture traces;
  std::unique_ptr<Renderer> renderer;
  {
    const pellowin::testing::ScopedEnvironment noOverride("PELLOWIN_RENDERER", std::nullopt);
    renderer = Renderer::createForWindow(m_window);
  }
  ASSERT_TRUE(renderer);
  EXPECT_EQ(traces.count("[ Renderer ] :"), 1) << ::testing::PrintToString(traces.lines());
  EXPECT_EQ(traces.count("software renderer ("), 1);
}

}  // namespace
