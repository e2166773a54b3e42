// The kept picture, redrawn only where the tree damaged it, against the same tree drawn whole:
// real scenes on the real start-up with a manual clock, compared pixel for pixel after every
// frame. Each scenario also has to have redrawn only part of the picture at some frames, or
// it would prove nothing. The faults that could leave a stale pixel are scenarios too: a hint
// sparkle removed while it fades, a screen change in the middle of a crossfade, a resize.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "game/GameConst.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;
using engine::testing::firstDifference;

namespace {

class KeptPicture;

struct Scenario {
  const char* name;
  std::function<void(KeptPicture&)> play;
  bool windowed = false;  // in a window of SDL's dummy video driver, which the scenario may resize
  friend std::ostream& operator<<(std::ostream& out, const Scenario& s) { return out << s.name; }
};

// What the window shows: its surface, into which the renderer copies the damage.
SDL_Surface* windowPixels(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  return surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
}

class KeptPicture : public support::AnimalScreenFixture, public ::testing::WithParamInterface<Scenario> {
 public:
  // 16:9 like the game's window, small enough for the software renderer to draw each frame
  // twice quickly, large enough that a sleeping scene's damage stays under the whole-screen cap.
  static constexpr int W = 480;
  static constexpr int H = 270;

  void SetUp() override {
    launchWidth = W;
    launchHeight = H;
    game.setWindowed(GetParam().windowed);
    game.afterFrame = [this] { compare(); };
    AnimalScreenFixture::SetUp();
  }

  // For the scenarios.
  using AnimalScreenFixture::game;
  using AnimalScreenFixture::leave;
  using AnimalScreenFixture::location;
  using AnimalScreenFixture::open;
  using AnimalScreenFixture::runUntilState;
  using AnimalScreenFixture::tapBack;
  using AnimalScreenFixture::tapZone;
  using AnimalScreenFixture::wakeUp;

  engine::Renderer& renderer() { return *game.runtime().renderer(); }
  void resizeWindow(int width, int height) {
    ASSERT_NE(game.runtime().window(), nullptr);
    SDL_SetWindowSize(game.runtime().window(), width, height);
  }

  int frames = 0;
  int partialFrames = 0;

 private:
  void compare() {
    engine::Engine* engine = game.runtime().engine();
    if (HasFailure() || !engine || !engine->isStarted()) return;
    ++frames;
    const std::uint64_t presents = renderer().presentCount();
    if (presents != m_presents) {
      const auto& redrawn = renderer().lastRedrawn();
      const bool whole = redrawn.size() == 1 && redrawn.front() == engine::PixelRect{0, 0, renderer().outputWidth(),
                                                                                     renderer().outputHeight()};
      if (!whole) ++partialFrames;
      m_presents = presents;
    }
    SDL_Surface* kept = renderer().readPixels();
    SDL_Surface* whole = renderer().readWholeRedraw(engine->stage(), engine->stage().color());
    SDL_Surface* shown = game.runtime().window() ? windowPixels(game.runtime().window()) : nullptr;
    ASSERT_TRUE(kept && whole);
    std::string where = firstDifference(*kept, *whole);
    SDL_Surface* differing = kept;
    if (where.empty() && shown) where = firstDifference(*shown, *whole), differing = shown;
    if (!where.empty()) {
      const std::filesystem::path folder = ::testing::TempDir();
      const std::string stem = std::string("kept-picture-") + GetParam().name;
      IMG_SavePNG(differing, (folder / (stem + "-kept.png")).c_str());
      IMG_SavePNG(whole, (folder / (stem + "-whole.png")).c_str());
      ADD_FAILURE() << (differing == shown ? "the window" : "the kept picture") << " differs from a whole redraw at "
                    << where << " after frame " << frames << " (pictures in " << folder << ")";
    }
    SDL_FreeSurface(kept);
    SDL_FreeSurface(whole);
    if (shown) SDL_FreeSurface(shown);
  }

  std::uint64_t m_presents = 0;
};

const Scenario SCENARIOS[] = {
    {"TheCatAsleepWokenAndLeftThroughTheOverlay",
     [](KeptPicture& t) {
       ASSERT_NE(t.open("cat"), nullptr);
       t.game.runMs(3000);
       ASSERT_TRUE(t.wakeUp());
       t.game.runMs(1500);
       ASSERT_TRUE(t.leave());
     }},
    {"TheBeeAsleepAndItsWakeCrossfade",
     [](KeptPicture& t) {
       ASSERT_NE(t.open("bee"), nullptr);
       t.game.runMs(2000);
       t.tapZone("wake");
       t.game.runMs(2500);
     }},
    {"TheBeeLeftInTheMiddleOfItsCrossfade",
     [](KeptPicture& t) {
       ASSERT_NE(t.open("bee"), nullptr);
       t.game.runMs(1000);
       t.tapZone("wake");
       t.game.runMs(1200);  // the awake backdrop is half faded in
       t.tapBack();
       ASSERT_TRUE(t.game.runUntilOverlayGone());
       t.game.runMs(1000);
     }},
    {"TheDogsFlowersInBloom",
     [](KeptPicture& t) {
       ASSERT_NE(t.open("dog"), nullptr);
       t.game.runMs(500);
       for (int i = 1; i <= 7; ++i) {
         t.tapZone("flower" + std::to_string(i));
         t.game.runMs(150);
       }
       t.game.runMs(2000);
     }},
    {"TheSpidersSecondScene",
     [](KeptPicture& t) {
       ASSERT_NE(t.open("spider"), nullptr);
       ASSERT_TRUE(t.wakeUp());
       t.tapZone("animal");
       ASSERT_TRUE(t.game.runUntil([&] { return t.location()->acceptsTaps(); }));
       for (const char* zone : {"fourthFood", "food", "thirdFood", "secondFood"}) {
         ASSERT_TRUE(t.game.runUntil([&] { return t.location()->acceptsTaps(); }));
         t.tapZone(zone);
       }
       ASSERT_TRUE(t.runUntilState("walk", 3000));
       t.game.runMs(1000);
     }},
    // A hint sparkle fades out from 2000 ms after it shows and is removed at 2500 ms, mid-fade.
    {"TheChoiceMapWithItsHints",
     [](KeptPicture& t) {
       support::leaveThroughOverlay(t.game, "mainMenuScreen", GameConst::CHOICE_ANIMALS_SCREEN);
       ASSERT_TRUE(t.game.runUntilOverlayGone());
       t.game.runMs(8000);
     }},
    {"TheCatAsleepInAWindowResizedTwice",
     [](KeptPicture& t) {
       ASSERT_NE(t.open("cat"), nullptr);
       t.game.runMs(1000);
       t.resizeWindow(KeptPicture::W + 40, KeptPicture::H - 30);
       t.game.runMs(1000);
       t.resizeWindow(KeptPicture::W - 60, KeptPicture::H);
       t.game.runMs(1000);
     },
     true},
};

TEST_P(KeptPicture, EqualsAWholeRedrawAtEveryFrame) {
  GetParam().play(*this);
  EXPECT_GT(frames, 100);
  EXPECT_GT(partialFrames, 10) << "the scenario never redrew only part of the picture";
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeptPicture, ::testing::ValuesIn(SCENARIOS),
                         [](const ::testing::TestParamInfo<Scenario>& scenario) { return std::string(scenario.param.name); });

}  // namespace
