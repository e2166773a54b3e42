/*
 * Checks the geometry and ownership rules of the display tree: bounds and points carried between
 * coordinate spaces, hit testing from the top down, and what moving or disposing a node does to
 * its links. The last tests cover image sizes and a frame clip stepped by hand. Most geometry
 * tests hang their nodes below a Stage, since that is where global coordinates begin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/display/Container.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/FrameClip.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

using namespace engine;

namespace {
// Compares with a tolerance, because positions pass through float matrices and a rotation by pi /
// 2 is not exact.
void expectRect(const Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3);
  EXPECT_NEAR(r.y, y, 1e-3);
  EXPECT_NEAR(r.width, w, 1e-3);
  EXPECT_NEAR(r.height, h, 1e-3);
}
}  // namespace

TEST(DisplayTree, BoundsInAnySpace) {
  auto stage = std::make_shared<Stage>(800, 600);
  auto group = std::make_shared<Container>();
  auto quad = std::make_shared<Quad>(100, 50);
  stage->addChild(group);
  group->addChild(quad);
  group->setPosition(10, 20);
  group->setScale(2);
  quad->setPivot(50, 25);  // centred on its position
  quad->setPosition(100, 100);

  // In its own space neither pivot nor position counts.
  expectRect(quad->bounds(quad.get()), 0, 0, 100, 50);
  // The pivot lands on the position, so the left edge is 100 - 50 = 50 and the top is 100 - 25 =
  // 75.
  expectRect(quad->bounds(group.get()), 50, 75, 100, 50);
  // With no target space the result is global: 50 * 2 + 10 = 110 and 75 * 2 + 20 = 170, with the
  // size doubled by the group's scale.
  expectRect(quad->bounds(nullptr), 110, 170, 200, 100);
  expectRect(group->bounds(stage.get()), 110, 170, 200, 100);
  EXPECT_NEAR(group->width(), 200, 1e-3);

  quad->setRotation(std::numbers::pi_v<float> / 2);  // a quarter turn swaps width and height
  // The turn is about the pivot, so the centre stays at (100, 100) and the 50 x 100 box starts at
  // (75, 50).
  expectRect(quad->bounds(group.get()), 75, 50, 50, 100);
}

TEST(DisplayTree, GlobalAndLocalConversionsAreInverse) {
  auto stage = std::make_shared<Stage>(800, 600);
  auto group = std::make_shared<Container>();
  stage->addChild(group);
  group->setPosition(30, 40);
  group->setRotation(0.3f);
  // Scaling one axis only, on top of a rotation, makes the order of the steps matter, so an
  // inverse that undid them in the wrong order would miss the point.
  group->setScaleX(1.5f);
  const Point local{12, -7};
  const Point back = group->globalToLocal(group->localToGlobal(local));
  EXPECT_NEAR(back.x, local.x, 1e-3);
  EXPECT_NEAR(back.y, local.y, 1e-3);
}

TEST(DisplayTree, HitTestIsTopmostFirstAndRespectsVisibleAndTouchable) {
  auto stage = std::make_shared<Stage>(200, 200);
  auto below = std::make_shared<Quad>(100, 100);
  auto group = std::make_shared<Container>();
  auto above = std::make_shared<Quad>(100, 100);
  stage->addChild(below);
  stage->addChild(group);
  group->addChild(above);

  EXPECT_EQ(stage->hitTest({50, 50}), above.get());
  above->setAlpha(0);  // alpha never matters: an invisible quad still catches touches
  EXPECT_EQ(stage->hitTest({50, 50}), above.get());
  group->setTouchable(false);  // a non-touchable container hides its children
  EXPECT_EQ(stage->hitTest({50, 50}), below.get());
  group->setTouchable(true);
  above->setVisible(false);
  EXPECT_EQ(stage->hitTest({50, 50}), below.get());
  EXPECT_EQ(stage->hitTest({150, 150}), stage.get());  // nothing else: the stage itself
  // x = 250 lies outside the 200 wide stage, so not even the stage is hit.
  EXPECT_EQ(stage->hitTest({250, 50}), nullptr);
}

TEST(DisplayTree, DisposeIsIdempotentAndDetachesChildren) {
  auto parent = std::make_shared<Container>();
  auto group = std::make_shared<Container>();
  auto leaf = std::make_shared<Quad>(1, 1);
  parent->addChild(group);
  group->addChild(leaf);
  group->dispose();
  // The second call must find nothing left to do. Disposing the group also disposed its leaf and
  // took the group out of its parent.
  group->dispose();
  EXPECT_TRUE(group->isDisposed());
  EXPECT_TRUE(leaf->isDisposed());
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_EQ(leaf->parent(), nullptr);
  DisposalQueue::flush();
}

TEST(DisplayTree, AddingAChildThatHasAParentMovesIt) {
  auto a = std::make_shared<Container>();
  auto b = std::make_shared<Container>();
  auto leaf = std::make_shared<Quad>(1, 1);
  a->addChild(leaf);
  // No removal from a is needed first; a node has one parent at a time.
  b->addChild(leaf);
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(leaf->parent(), b.get());
}

TEST(DisplayTree, ImageSizeFollowsTheTextureScaleFactor) {
  // 100 x 40 pixels at a scale of 2 make 50 x 20 units.
  auto image = std::make_shared<Image>(Texture::solid(100, 40, 0xFF0000FF, 2.0f));
  EXPECT_FLOAT_EQ(image->width(), 50);
  EXPECT_FLOAT_EQ(image->height(), 20);
  auto empty = std::make_shared<Image>(nullptr);  // a missing texture: an empty image, no crash
  EXPECT_FLOAT_EQ(empty->width(), 0);
}

TEST(FrameClipTest, AdvancesAtItsRateAndCompletesOnEveryPass) {
  std::vector<TexturePtr> frames;
  for (int i = 0; i < 3; ++i) frames.push_back(Texture::solid(4, 4, 0xFFFFFFFF));
  auto clip = std::make_shared<FrameClip>(frames, 10);  // 0.1 s per frame
  int completes = 0;
  clip->addEventListener(events::COMPLETE, [&](Event&) { ++completes; });

  // One frame passes and 0.05 s is carried over. The next 0.1 makes 0.25 s in all, which is frame
  // 2, and the third makes 0.35 s, past the 0.3 s of a whole pass.
  clip->advanceTime(0.15);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->advanceTime(0.1);
  EXPECT_EQ(clip->currentFrame(), 2);
  clip->advanceTime(0.1);  // the last frame had its period: wrap and complete
  EXPECT_EQ(clip->currentFrame(), 0);
  EXPECT_EQ(completes, 1);

  clip->setLoop(false);
  // Without looping the clip stops on its last frame and completes once, though 1.0 s is longer
  // than three passes.
  clip->advanceTime(1.0);
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(completes, 2);

  clip->stop();
  clip->setCurrentFrame(7);  // out of range: clamped, traced
  EXPECT_EQ(clip->currentFrame(), 2);
}
