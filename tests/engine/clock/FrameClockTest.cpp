/*
 * Drives a FrameClock by hand with fixed steps and checks what its tweens, delayed calls and added
 * objects have done by then. The fixture gives each test a fresh clock and quad, and no real time
 * passes, so the values follow from the seconds handed to advanceTime. Several tests change the
 * clock from inside a pass, where the order of adding decides who is reached first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/FrameClock.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/Quad.h"

using namespace engine;

namespace {

struct Counter : Animatable {
  int calls = 0;
  std::function<void()> onAdvance;
  void advanceTime(double) override {
    ++calls;
    // The count goes up before the callback, so a callback that removes this counter or drops a
    // reference to it still has the current pass counted.
    if (onAdvance) onAdvance();
  }
};

struct Clock : ::testing::Test {
  FrameClock clock;
  std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10);
  void TearDown() override { DisposalQueue::flush(); }
};

}  // namespace

TEST_F(Clock, TweenIsLinearWithDelayAndCompletesOnce) {
  int completed = 0;
  quad->setAlpha(1);
  clock.tween(quad, 0.8, {.alpha = 0.0f, .x = 80.0f}, 0.2, [&] { ++completed; });

  struct Step {
    double advance;
    float alpha;
    float x;
  };
  // Times here are steps, not totals. After 0.1 + 0.1 the 0.2 delay is used up and nothing has
  // moved; at 0.4 the tween is 0.2 / 0.8 = a quarter through, so alpha is 0.75 and x is 20.
  const Step steps[] = {{0.1, 1.0f, 0}, {0.1, 1.0f, 0}, {0.2, 0.75f, 20}, {0.4, 0.25f, 60}, {0.2, 0.0f, 80}};
  for (const Step& s : steps) {
    clock.advanceTime(s.advance);
    EXPECT_NEAR(quad->alpha(), s.alpha, 1e-4) << "after " << clock.elapsed();
    EXPECT_NEAR(quad->x(), s.x, 1e-3) << "after " << clock.elapsed();
  }
  EXPECT_EQ(completed, 1);
  clock.advanceTime(1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(clock.size(), 0u);
}

TEST_F(Clock, TheRestOfAFrameAfterTheDelayCountsTowardsTheTween) {
  quad->setX(0);
  clock.tween(quad, 1.0, {.x = 100.0f}, 0.5);
  // The delay takes 0.5 of this one step and the remaining 0.25 of the 1.0 duration moves x to 25.
  clock.advanceTime(0.75);
  EXPECT_NEAR(quad->x(), 25, 1e-3);
}

TEST_F(Clock, RemovingTweensLeavesTheValueWhereItStood) {
  int completed = 0;
  const ClockHandle handle = clock.tween(quad, 1.0, {.y = 100.0f}, 0, [&] { ++completed; });
  clock.tween(quad, 1.0, {.alpha = 0.0f}, 0, [&] { ++completed; });
  clock.advanceTime(0.5);
  // Only the y tween goes, at 50. The alpha tween on the same quad runs on to 0.75 of its way, and
  // neither removal counts as a completion.
  clock.removeHandle(handle);
  clock.advanceTime(0.25);
  EXPECT_NEAR(quad->y(), 50, 1e-3);
  EXPECT_NEAR(quad->alpha(), 0.25, 1e-4);
  clock.removeTweensOf(quad.get());
  clock.advanceTime(1);
  EXPECT_NEAR(quad->alpha(), 0.25, 1e-4);
  EXPECT_EQ(completed, 0);
}

TEST_F(Clock, DelayedCallFiresOnceWhenItsTimeHasPassed) {
  int calls = 0;
  const ClockHandle handle = clock.delayedCall(0.15, [&] { ++calls; });
  clock.advanceTime(0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(clock.isActive(handle));
  clock.advanceTime(0.05);
  EXPECT_EQ(calls, 1);
  clock.advanceTime(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(clock.isActive(handle));
}

TEST_F(Clock, AddingTwiceDoesNothingAndAddedDuringAPassWaitsForTheNext) {
  auto first = std::make_shared<Counter>();
  auto second = std::make_shared<Counter>();
  // The second pass tries to add the same object again, which changes nothing, so second is
  // advanced once there.
  first->onAdvance = [&] { clock.add(second); };
  clock.add(first);
  clock.add(first);
  clock.advanceTime(0.016);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);
  clock.advanceTime(0.016);
  EXPECT_EQ(first->calls, 2);
  EXPECT_EQ(second->calls, 1);
}

TEST_F(Clock, RemovalAndDisposalDuringAPassAreSafe) {
  // Run under the sanitizer: the removed objects are advanced never again, and nothing is
  // freed while it is being advanced.
  auto self = std::make_shared<Counter>();
  auto victim = std::make_shared<Counter>();
  self->onAdvance = [&] {
    clock.remove(self.get());
    clock.remove(victim.get());
    // The clock's entry is removed first, as get() would give null after the reset. From here the
    // test holds no strong reference to the object whose callback is running.
    self.reset();
  };
  clock.add(self);
  clock.add(victim);
  std::weak_ptr<Counter> weakSelf = self;
  clock.advanceTime(0.016);
  EXPECT_EQ(victim->calls, 0);
  EXPECT_TRUE(weakSelf.expired());

  // A tween whose target is disposed by an earlier entry of the same pass just ends.
  int completed = 0;
  auto killer = std::make_shared<Counter>();
  killer->onAdvance = [&] { quad->dispose(); };
  clock.add(killer);
  // Added after killer, so the quad is disposed before this entry's turn. The 0.1 step would
  // otherwise finish the 0.01 tween and call the callback.
  clock.tween(quad, 0.01, {.alpha = 0.0f}, 0, [&] { ++completed; });
  clock.advanceTime(0.1);
  EXPECT_EQ(completed, 0);
  clock.remove(killer.get());
  EXPECT_EQ(clock.size(), 0u);
}

TEST_F(Clock, ATweenCallbackMayStartAnotherTween) {
  quad->setAlpha(1);
  // The inner tween starts from the alpha of 0 just reached; 0.25 of its 0.5 seconds then gives
  // 0.5.
  clock.tween(quad, 0.5, {.alpha = 0.0f}, 0, [&] { clock.tween(quad, 0.5, {.alpha = 1.0f}); });
  clock.advanceTime(0.5);
  EXPECT_NEAR(quad->alpha(), 0, 1e-4);
  clock.advanceTime(0.25);
  EXPECT_NEAR(quad->alpha(), 0.5, 1e-4);
}
