#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/AnimationTestSupport.h"

using namespace game;

namespace {

HelpSpotPtr spot(double x, double y, double size, bool isSecondShow, std::int32_t showTimeout = 0) {
  return std::make_shared<HelpSpot>(HelpSpot{"wake", x, y, size, showTimeout, isSecondShow});
}

// A main store with a four-frame "helpParticles" sequence and the shipped scenario file; both
// clocks stepped by hand in frames of 10 ms.
struct HelpHint : ::testing::Test {
  support::TempFolder storage;
  std::shared_ptr<engine::AssetStore> store;
  std::optional<animtest::ManualTime> time;
  HelpParticlesPtr hint;

  void SetUp() override {
    support::resetAllServices(storage.path());
    GameGlobs::setContainerWidth(1920);  // scale 1, no margins unless a test sets them
    GameGlobs::setContainerHeight(1080);
    const auto data = storage.path() / "data";
    for (int i = 0; i < 4; ++i) animtest::writePng(data / ("helpParticles_000" + std::to_string(i) + ".png"), 8, 8);
    std::ifstream shipped(support::installedDirectory() / "assets" / "data" / "assetsScenarios.json");
    std::stringstream text;
    text << shipped.rdbuf();
    animtest::writeText(data / "assetsScenarios.json", text.str());
    store = animtest::loadStore(data);
    GameGlobs::setAssets(store);
    time.emplace();
    hint = std::make_shared<HelpParticles>();
  }
  void TearDown() override {
    if (hint) hint->removeAll();
    hint.reset();
    support::resetAllServices();
  }
  float alpha() const { return hint->helpParticles()->alpha(); }
  // Alpha at each given time, the clocks run up to it.
  void expectAlphas(const std::vector<std::pair<double, float>>& samples) {
    for (const auto& [at, expected] : samples) {
      time->runUntil(at);
      EXPECT_NEAR(alpha(), expected, 0.02f) << "at " << at << " s";
    }
  }
  int pendingHides() const { return TimeProcessor::pendingCount(hint.get(), &HelpParticles::hideByTween); }
  int pendingShows() const { return TimeProcessor::pendingCount(hint.get(), &HelpParticles::showSecondTime); }
};

}  // namespace

TEST_F(HelpHint, IsBuiltHiddenAndLetsTouchesThrough) {
  EXPECT_FALSE(hint->touchable());
  AssetAnimation* sparkle = hint->helpParticles();
  ASSERT_NE(sparkle, nullptr);
  EXPECT_EQ(sparkle->alpha(), 0);
  EXPECT_EQ(sparkle->blendMode(), engine::BlendMode::Screen);
  EXPECT_EQ(sparkle->totalFrames(), 4);
  EXPECT_FLOAT_EQ(sparkle->pivotX(), 4);
  EXPECT_FLOAT_EQ(sparkle->pivotY(), 4);
  EXPECT_FALSE(AppClock::clock().contains(sparkle));
}

TEST_F(HelpHint, FollowsTheReferenceTimelineWithASecondShow) {
  GameGlobs::setScale(0.5);
  GameGlobs::setContainerWidth(3600);  // marginLeft -120
  GameGlobs::setContainerHeight(2160);
  HelpSpotPtr request = spot(960, 540, 380, true);
  hint->showByTween(request);
  AssetAnimation* sparkle = hint->helpParticles();
  EXPECT_FLOAT_EQ(sparkle->x(), 1800);
  EXPECT_FLOAT_EQ(sparkle->y(), 1080);
  EXPECT_NEAR(sparkle->scaleX(), 0.742, 0.001);
  EXPECT_TRUE(AppClock::clock().contains(sparkle));

  expectAlphas({{0.3, 0.5f}, {0.6, 1}, {2.49, 1}, {2.8, 0.5f}, {3.1, 0}});
  EXPECT_FALSE(request->isSecondShow);  // cleared in the owner's own entry
  expectAlphas({{4.49, 0}, {4.8, 0.5f}, {5.1, 1}, {6.99, 1}, {7.3, 0.5f}, {7.6, 0}, {12, 0}});
  EXPECT_EQ(TimeProcessor::size(), 0u);  // the second show had no second show of its own

  // The sparkle cycles its frames from the first show on, also while invisible.
  const int frame = sparkle->shownFrame();
  time->frame(0.05);
  EXPECT_EQ(sparkle->shownFrame(), (frame + 1) % 4);

  // Showing that record again gives no second show unless the owner asks again.
  hint->showByTween(request);
  time->runUntil(20);
  EXPECT_EQ(TimeProcessor::size(), 0u);
  EXPECT_EQ(alpha(), 0);
}

TEST_F(HelpHint, AShortShowWithoutSecondShow) {
  hint->showByTween(spot(100, 100, 512, false, 2000));
  expectAlphas({{0.6, 1}, {1.99, 1}, {2.3, 0.5f}, {2.6, 0}, {10, 0}});
  EXPECT_EQ(TimeProcessor::size(), 0u);
}

TEST_F(HelpHint, ASecondRequestMovesTheHintButTheFirstHideStands) {
  hint->showByTween(spot(100, 100, 512, false));
  time->runUntil(0.3);
  hint->showByTween(spot(700, 300, 256, false));
  AssetAnimation* sparkle = hint->helpParticles();
  EXPECT_FLOAT_EQ(sparkle->x(), 700);  // at once
  EXPECT_FLOAT_EQ(sparkle->scaleX(), 0.5f);
  EXPECT_EQ(pendingHides(), 2);
  // The new fade starts from the alpha reached: halfway after 0.3 of 0.6 s.
  expectAlphas({{0.6, 0.75f}, {0.9, 1}, {2.49, 1}, {2.8, 0.5f}, {3.1, 0}});
  EXPECT_EQ(pendingHides(), 0);  // the earlier hide dropped the later one
  expectAlphas({{5, 0}});
}

TEST_F(HelpHint, HideImmediatelyCancelsTheSecondShow) {
  hint->showByTween(spot(100, 100, 512, true));
  time->runUntil(3.5);
  EXPECT_EQ(pendingShows(), 1);
  hint->hideImmediately();
  EXPECT_EQ(alpha(), 0);
  EXPECT_EQ(pendingShows(), 0);
  expectAlphas({{4.6, 0}, {6, 0}, {10, 0}});
  EXPECT_TRUE(AppClock::clock().contains(hint->helpParticles()));  // runs on, invisible

  // During a show: the alpha drops at once and the pending hide goes.
  hint->showByTween(spot(100, 100, 512, false));
  time->runUntil(10.3);
  hint->hideImmediately();
  EXPECT_EQ(alpha(), 0);
  EXPECT_EQ(TimeProcessor::size(), 0u);
}

TEST_F(HelpHint, ShowsNothingWhileVisualCluesAreOff) {
  GameGlobs::setIsVisualHelpsEnabled(false);
  hint->showByTween(spot(100, 100, 512, true));
  hint->showByTween(nullptr);
  EXPECT_EQ(TimeProcessor::size(), 0u);
  EXPECT_EQ(AppClock::clock().size(), 0u);  // no fade, and the sparkle is not running
  expectAlphas({{1, 0}});

  // A hint already visible when the clues are switched off stays until its timers hide it.
  GameGlobs::setIsVisualHelpsEnabled(true);
  hint->showByTween(spot(100, 100, 512, false));  // at 1 s
  time->runUntil(2);
  GameGlobs::setIsVisualHelpsEnabled(false);
  expectAlphas({{3.4, 1}, {4.2, 0}});
  hint->showByTween(nullptr);  // a null spot is ignored while the clues are on, too
  GameGlobs::setIsVisualHelpsEnabled(true);
  hint->showByTween(nullptr);
  EXPECT_EQ(TimeProcessor::size(), 0u);
}

TEST_F(HelpHint, RemoveAllDropsEveryTimerAndLeavesTheStoresSequenceUsable) {
  hint->showByTween(spot(100, 100, 512, true));
  time->runUntil(0.3);
  hint->showByTween(spot(200, 100, 512, true));
  EXPECT_EQ(pendingHides(), 2);
  hint->removeAll();
  EXPECT_EQ(pendingHides(), 0);
  EXPECT_EQ(pendingShows(), 0);
  EXPECT_EQ(hint->numChildren(), 0);
  EXPECT_EQ(AppClock::clock().size(), 0u);
  time->runUntil(10);  // nothing of the old hint runs

  // The same during the wait for a second show.
  auto second = std::make_shared<HelpParticles>();
  second->showByTween(spot(100, 100, 512, true));
  time->runUntil(13);
  EXPECT_EQ(TimeProcessor::pendingCount(second.get(), &HelpParticles::showSecondTime), 1);
  second->removeFromParent(true);  // dispose tears down too
  EXPECT_EQ(TimeProcessor::size(), 0u);

  // The store still serves the sequence, and a later hint shows it.
  const auto sequence = store->getTextures("helpParticles");
  ASSERT_EQ(sequence.size(), 4u);
  for (const auto& texture : sequence) EXPECT_FALSE(texture->isEmpty());
  auto later = std::make_shared<HelpParticles>();
  EXPECT_EQ(later->helpParticles()->texture(), sequence.front());
  later->showByTween(spot(100, 100, 512, false));
  time->runUntil(13.7);
  EXPECT_NEAR(later->helpParticles()->alpha(), 1, 0.02);
  later->removeAll();
}
