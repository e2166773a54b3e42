// The real start-up: once the main menu has settled the game presents nothing more, and its
// loop would rest; a tap is answered in the frame that delivers it.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "game/core/processors/TimeProcessor.h"
#include "tests/game/GameLaunch.h"

using namespace game;

TEST(RestingMainMenu, PresentsNothingOnceSettledAndAnswersATapAtOnce) {
  support::GameLaunch game;
  ASSERT_TRUE(game.launchToMainMenu(960, 540));
  game.runMs(2000);  // fades and the menu's own entrance are over
  engine::Renderer* renderer = game.runtime().renderer();
  ASSERT_NE(renderer, nullptr);
  const std::uint64_t settled = renderer->presentCount();
  game.runMs(5000);
  EXPECT_EQ(renderer->presentCount(), settled);
  EXPECT_FALSE(game.runtime().engine()->isMoving());

  game.tapDesign(610, 560);  // PLAY
  EXPECT_GT(renderer->presentCount(), settled);
}

TEST(RestingMainMenu, TheEntryObjectTellsTheLoopOfTheNextFreezableTimeout) {
  support::GameLaunch game;
  ASSERT_TRUE(game.launchToMainMenu(960, 540, /*rasterizes=*/false));
  struct Probe : engine::EventDispatcher {
    void fire() { fired = true; }
    bool fired = false;
  } probe;
  TimeProcessor::setFreezableTimeout(&probe, &Probe::fire, 1234);
  const std::optional<std::uint64_t> due = TimeProcessor::nextDueTime();
  ASSERT_TRUE(due.has_value());
  EXPECT_LE(*due, game.nowMs() + 1234);
  // The resting loop wakes on it: nothing else of the still menu ends its rest sooner.
  game.runtime().addEventListener(engine::events::TICK, [&](engine::Event&) {
    if (probe.fired) game.runtime().requestQuit();
  });
  const std::uint64_t start = game.nowMs();
  game.runtime().run();
  EXPECT_TRUE(probe.fired);
  EXPECT_LE(game.nowMs(), *due + 17);  // woken on time (at most one paced frame late), not after an idle rest
  EXPECT_GE(game.nowMs(), start);
}
