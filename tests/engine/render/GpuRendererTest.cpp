// The window renderer on a GPU backend (OpenGL through SDL's offscreen video driver, which
// Mesa runs in software). Skipped where no such renderer can be made.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define GPU_TEST_LEAK_CHECK_OFF() __lsan_disable()
#define GPU_TEST_LEAK_CHECK_ON() __lsan_enable()
#else
#define GPU_TEST_LEAK_CHECK_OFF()
#define GPU_TEST_LEAK_CHECK_ON()
#endif

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using engine::testing::hex;
using engine::testing::near;
using engine::testing::pixelAt;

namespace {

// The GL driver keeps (and at unload leaks) memory of its own, so leak checking is off from
// set-up to tear-down; address checking stays on.
class GpuRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    GPU_TEST_LEAK_CHECK_OFF();
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already set up with another driver";
    if (SDL_VideoInit("offscreen") != 0) GTEST_SKIP() << "no offscreen video driver: " << SDL_GetError();
    m_videoStarted = true;
    m_window = SDL_CreateWindow("gpu test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!m_window) GTEST_SKIP() << "no GL window: " << SDL_GetError();
    m_renderer = Renderer::createForWindow(m_window, WindowRenderer::Gpu);
    if (!m_renderer) GTEST_SKIP() << "no renderer for the window";
    SDL_RendererInfo info;
    SDL_GetRendererInfo(m_renderer->sdlRenderer(), &info);
    if (info.flags & SDL_RENDERER_SOFTWARE) GTEST_SKIP() << "only a software renderer";
  }
  void TearDown() override {
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_videoStarted) SDL_VideoQuit();
    GPU_TEST_LEAK_CHECK_ON();
  }

  // Draws the stage and reads the pixel back before the frame is presented.
  std::uint32_t drawAndRead(const Stage& stage, std::uint32_t clear, int x, int y) {
    DrawList list;
    m_renderer->buildDrawList(stage, list);
    m_renderer->submit(list, clear);
    return pixelAt(*m_renderer, x, y);
  }

  SDL_Window* m_window = nullptr;
  std::unique_ptr<Renderer> m_renderer;
  bool m_videoStarted = false;
};

struct ScreenCase {
  const char* name;
  float alpha;
  bool textured;
  std::uint32_t want;  // over 0x808080: screen(0.5, 0.25) = 0.625, mixed by alpha
  friend std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }
};

class GpuScreenBlend : public GpuRenderer, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(GpuScreenBlend, ComposesScreen) {
  ASSERT_TRUE(m_renderer->composesScreenBlend());
  const ScreenCase& c = GetParam();
  Stage stage(64, 64);
  DisplayObjectPtr top;
  if (c.textured)
    top = std::make_shared<Image>(Texture::solid(32, 32, 0x404040FF));
  else
    top = std::make_shared<Quad>(32, 32, 0x404040);
  top->setBlendMode(BlendMode::Screen);
  top->setAlpha(c.alpha);
  stage.addChild(top);
  const std::uint32_t got = drawAndRead(stage, 0x808080, 10, 10);
  EXPECT_TRUE(near(got, c.want)) << hex(got) << ", wanted " << hex(c.want);
  EXPECT_TRUE(near(pixelAt(*m_renderer, 50, 50), 0x808080));
}

INSTANTIATE_TEST_SUITE_P(Cases, GpuScreenBlend,
                         ::testing::Values(ScreenCase{"OpaqueQuad", 1.0f, false, 0x9F9F9F},
                                           ScreenCase{"OpaqueImage", 1.0f, true, 0x9F9F9F},
                                           ScreenCase{"HalfAlphaQuad", 0.5f, false, 0x8F8F8F},
                                           ScreenCase{"FaintImage", 0.1f, true, 0x838383}),
                         [](const ::testing::TestParamInfo<ScreenCase>& paramInfo) { return paramInfo.param.name; });

TEST_F(GpuRenderer, TranslucentTexelsAndTintBlendNormally) {
  Stage stage(64, 64);
  stage.addChild(std::make_shared<Quad>(64, 64, 0x0000FF));
  auto image = std::make_shared<Image>(Texture::solid(32, 32, 0xFFFFFF80));
  image->setColor(0xFF0000);
  image->setAlpha(0.5f);
  stage.addChild(image);
  // Red at a quarter coverage over blue.
  const std::uint32_t got = drawAndRead(stage, 0, 10, 10);
  EXPECT_TRUE(near(got, 0x4000BF)) << hex(got);
}

TEST_F(GpuRenderer, TextureOutlivesTheWindowRenderer) {
  const TexturePtr texture = Texture::solid(16, 16, 0x00FF00FF);
  Stage stage(64, 64);
  stage.addChild(std::make_shared<Image>(texture));
  EXPECT_TRUE(near(drawAndRead(stage, 0, 4, 4), 0x00FF00));
  m_renderer.reset();  // frees the SDL_Texture; the texture must not touch it again
  m_renderer = Renderer::createForWindow(m_window, WindowRenderer::Gpu);
  ASSERT_TRUE(m_renderer);
  // The window renderer let go of the CPU pixels after the upload, so this draws nothing,
  // with a trace, and does not crash.
  engine::testing::TraceCapture traces;
  EXPECT_EQ(drawAndRead(stage, 0, 4, 4), 0x000000u);
  drawAndRead(stage, 0, 4, 4);
  EXPECT_EQ(traces.lines().size(), 1u);  // said once, not every frame
  EXPECT_TRUE(traces.contains("released"));
}

TEST_F(GpuRenderer, AtlasRegionDrawsOnlyItsPart) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  const auto atlas = TextureAtlas::fromJson(
      R"({"image": "p.png", "regions": [{"name": "right", "x": 20, "y": 0, "width": 20, "height": 20}]})",
      Texture::fromSurface(s), "test");
  Stage stage(64, 64);
  stage.addChild(std::make_shared<Image>(atlas->texture("right")));
  for (int x : {0, 10, 19}) {
    const std::uint32_t got = drawAndRead(stage, 0, x, 10);
    EXPECT_TRUE(near(got, 0x0000FF)) << "x " << x << ": " << hex(got);
  }
  EXPECT_TRUE(near(pixelAt(*m_renderer, 21, 10), 0));
}

}  // namespace
