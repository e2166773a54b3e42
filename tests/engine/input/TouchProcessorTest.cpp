// What the runtime and the game rely on from the touch processor and the engine's frame.
#include "engine/input/TouchProcessor.h"

#include <gtest/gtest.h>

#include "tests/engine/input/TouchScene.h"

using namespace engine;
using Notices = std::vector<std::string>;

namespace {
// Calls the engine's touch processor directly, with positions in scene pixels, so none of the
// rules of an input source come into play.
class TouchProcessorTest : public ::testing::Test, public TouchScene {
 protected:
  // The engine sits in the TouchScene base, which is built before this reference and destroyed
  // after it.
  TouchProcessor& touches = engine.touches();
};
}  // namespace

TEST_F(TouchProcessorTest, MovesWithinAFrameCollapseIntoOne) {
  touches.began(1, {10, 10});
  frame();
  touches.moved(1, {20, 10});
  // Only the newest position of the frame is reported, so 20,10 never shows up.
  touches.moved(1, {30, 15});
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 10,10", "left: 1 moved 30,15"}));
  ASSERT_EQ(touches.currentTouches().size(), 1u);
  EXPECT_EQ(touches.currentTouches()[0].previousGlobal, (Point{10, 10}));  // where the last notice left it
}

TEST_F(TouchProcessorTest, EveryChangeOfPhaseInAFrameIsItsOwnNotice) {
  touches.began(1, {10, 10});
  touches.moved(1, {20, 10});
  // Moves merge only with each other: 25,10 replaces 20,10, while the began and the end keep
  // notices of their own.
  touches.moved(1, {25, 10});
  touches.ended(1, {30, 10});
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 10,10", "left: 1 moved 25,10", "left: 1 ended 30,10"}));
  frame();
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(touches.currentTouches().empty());
}

TEST_F(TouchProcessorTest, AFingerUpAndDownAgainInOneFrameIsTwoTouches) {
  touches.began(1, {10, 10});
  frame();
  touches.ended(1, {10, 10});
  // The new touch looks for its target afresh, so the same id now reaches the right quad.
  touches.began(1, {150, 10});
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 10,10", "left: 1 ended 10,10", "right: 1 began 150,10"}));
}

TEST_F(TouchProcessorTest, ASecondFingerSeesTheFirstStandingStill) {
  touches.began(1, {10, 10});
  frame();
  // Multitouch was never switched on: the processor itself accepts a second finger.
  touches.began(2, {60, 60});
  frame();
  frame();  // nothing changed: no notice
  touches.ended(1, {10, 10});
  frame();
  touches.moved(2, {70, 60});
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 10,10", "left: 1 stationary 10,10 | 2 began 60,60",
                             "left: 1 ended 10,10 | 2 stationary 60,60", "left: 2 moved 70,60"}));
}

TEST_F(TouchProcessorTest, EachTargetHearsOnlyItsOwnTouches) {
  int atRoot = 0;
  engine.root()->addEventListener(events::TOUCH, [&](Event&) { ++atRoot; });  // the notice bubbles
  touches.began(1, {10, 10});
  touches.began(2, {150, 10});
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 10,10", "right: 2 began 150,10"}));
  // One notice per target bubbles up, so the root hears two, not one for the whole frame.
  EXPECT_EQ(atRoot, 2);
}

TEST_F(TouchProcessorTest, InputWithoutABeganIsIgnored) {
  touches.moved(4, {10, 10});
  touches.ended(4, {10, 10});
  touches.began(5, {10, 10});
  // A repeated began is dropped whole: it neither moves the touch, nor ends it, nor changes its
  // target.
  touches.began(5, {150, 10});  // already down
  frame();
  EXPECT_EQ(take(), (Notices{"left: 5 began 10,10"}));
}

TEST_F(TouchProcessorTest, ADisposedTargetHearsNothingMore) {
  touches.began(1, {10, 10});
  touches.began(2, {150, 10});
  frame();
  // Discards the two began notices, so that only what follows the disposal is compared.
  take();
  left->removeFromParent(true);
  touches.moved(1, {20, 10});
  touches.moved(2, {160, 10});
  frame();
  EXPECT_EQ(take(), (Notices{"right: 2 moved 160,10"}));
}

TEST_F(TouchProcessorTest, StoppingTheEngineForgetsTouchesAndQueuedInput) {
  touches.began(1, {10, 10});
  frame();
  touches.moved(1, {20, 10});
  engine.stop();
  touches.began(2, {150, 10});
  frame();  // stopped: nothing delivered, nothing kept
  engine.start();
  // Touch 1 was forgotten at the stop, so this end has no began and is ignored.
  touches.ended(1, {20, 10});
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 10,10"}));
  EXPECT_TRUE(touches.currentTouches().empty());
}
