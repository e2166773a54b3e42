#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/demo/DemoScene.h"
#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/FontRegistry.h"

using namespace engine;

namespace {

// Fraction of pixels whose colour differs by more than a small tolerance in any channel.
double differingFraction(SDL_Surface* a, SDL_Surface* b) {
  long differing = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      bool same = true;
      for (int c = 0; c < 3; ++c) same = same && std::abs(int(ra[x + c]) - int(rb[x + c])) <= 6;
      differing += !same;
    }
  }
  return double(differing) / (double(a->w) * a->h);
}

}  // namespace

// The demo drawn headless after 30 fixed frames, compared with the committed picture. Set
// PELLOWIN_UPDATE_GOLDEN=1 to write the picture anew after an intended change.
TEST(DemoGolden, HeadlessFrameMatchesTheGoldenImage) {
  RuntimeOptions options;
  options.headless = true;
  options.width = 480;
  options.height = 270;
  options.timeSource = std::make_shared<ManualTimeSource>(0);
  options.installedDirectory = PELLOWIN_APP_DIR;
  Runtime runtime(options);
  ASSERT_TRUE(runtime.isValid());
  Engine& engine = runtime.createEngine(nullptr);
  engine.stage().addChild(std::make_shared<DemoScene>(engine, std::string(PELLOWIN_APP_DIR) + "/demo/fonts"));
  engine.start();
  runtime.runFrames(30, 16);

  SDL_Surface* frame = runtime.renderer()->readPixels();
  ASSERT_NE(frame, nullptr);
  const std::string golden = std::string(PELLOWIN_TEST_DATA) + "/golden/demo_480x270.png";
  if (std::getenv("PELLOWIN_UPDATE_GOLDEN")) { ASSERT_EQ(IMG_SavePNG(frame, golden.c_str()), 0); }

  SDL_Surface* loaded = IMG_Load(golden.c_str());
  ASSERT_NE(loaded, nullptr) << "missing " << golden;
  SDL_Surface* expected = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(expected->w, frame->w);
  ASSERT_EQ(expected->h, frame->h);
  EXPECT_LT(differingFraction(frame, expected), 0.002);
  const std::string actual = std::filesystem::temp_directory_path() / "demo_480x270_actual.png";
  IMG_SavePNG(frame, actual.c_str());  // for a look when it fails
  SDL_FreeSurface(expected);
  SDL_FreeSurface(frame);
  FontRegistry::reset();
}
