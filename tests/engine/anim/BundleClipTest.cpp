#include <gtest/gtest.h>

#include "engine/anim/AnimationBundle.h"
#include "engine/clock/FrameClock.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/Stage.h"
#include "engine/render/DrawList.h"
#include "tests/engine/anim/TestBundle.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::testing;

namespace {

class BundleClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writeSmallBundle(m_dir.path());
    m_bundle = loadAndWait(m_dir.path()).bundle;
    ASSERT_TRUE(m_bundle);
  }
  void TearDown() override { DisposalQueue::flush(); }

  // A clip of the named timeline that records the frame of every "complete" it dispatches.
  BundleClipPtr clip(const std::string& name) {
    BundleClipPtr made = m_bundle->createClip(name);
    BundleClip* raw = made.get();
    made->addEventListener(events::COMPLETE, [this, raw](Event&) { m_completeFrames.push_back(raw->currentFrame()); });
    return made;
  }

  TempFolder m_dir;
  AnimationBundlePtr m_bundle;
  std::vector<int> m_completeFrames;
};

Image* part(const BundleClip& clip, int index) { return dynamic_cast<Image*>(clip.childAt(index)); }

TEST_F(BundleClipTest, FramesAreNumberedFromOneAndClamped) {
  struct Case {
    int asked, shown;
  };
  for (const Case c : {Case{0, 1}, {-3, 1}, {1, 1}, {3, 3}, {4, 4}, {5, 4}, {1000, 4}}) {
    auto walk = clip("walk");
    EXPECT_EQ(walk->totalFrames(), 4);
    EXPECT_EQ(walk->currentFrame(), 1);
    EXPECT_TRUE(walk->isPlaying());
    walk->gotoAndStop(c.asked);
    EXPECT_EQ(walk->currentFrame(), c.shown) << c.asked;
    EXPECT_FALSE(walk->isPlaying());
    // The body moves 10 px a frame: the children show the frame that was asked for.
    EXPECT_FLOAT_EQ(part(*walk, 0)->x(), 100 + 10 * (c.shown - 1)) << c.asked;
    walk->gotoAndPlay(c.asked);
    EXPECT_EQ(walk->currentFrame(), c.shown) << c.asked;
    EXPECT_TRUE(walk->isPlaying());
  }
  EXPECT_TRUE(m_completeFrames.empty());  // going to a frame never completes
}

TEST_F(BundleClipTest, PlaysAtItsOwnRateLoopsAndCompletesOnEveryPass) {
  auto walk = clip("walk");
  FrameClock clock;
  clock.add(walk);
  for (int k = 1; k <= 40; ++k) {  // 2 s at 0.05 s: a new frame every second step
    clock.advanceTime(0.05);
    ASSERT_EQ(walk->currentFrame(), (k / 2) % 4 + 1) << "step " << k;
  }
  // Reached frame 4 at 0.3, 0.7, 1.1, 1.5 and 1.9 s.
  EXPECT_EQ(m_completeFrames, std::vector<int>(5, 4));
}

TEST_F(BundleClipTest, SixtyHertzStepsKeepTheRate) {
  auto walk = clip("walk");
  for (int k = 0; k < 60; ++k) walk->advanceTime(1.0 / 60);  // 1 s = 10 frames at 10 fps
  EXPECT_EQ(walk->currentFrame(), 10 % 4 + 1);
  EXPECT_EQ(m_completeFrames.size(), 2u);
}

TEST_F(BundleClipTest, OneFrameTimelineCompletesOncePerPeriod) {
  auto blink = clip("blink");
  EXPECT_EQ(blink->totalFrames(), 1);
  for (int k = 0; k < 20; ++k) blink->advanceTime(0.05);  // 1 s at 10 fps
  EXPECT_EQ(m_completeFrames, std::vector<int>(10, 1));
  blink->advanceTime(5);  // a large step: still once
  EXPECT_EQ(m_completeFrames.size(), 11u);
}

TEST_F(BundleClipTest, LargeStepStopsOnTheLastFrameAndCompletesOnce) {
  struct Case {
    int from;
    double step;
  };
  for (const Case c : {Case{1, 10.0}, {2, 0.25}, {3, 1e6}, {4, 10.0}, {1, 0.3}}) {
    m_completeFrames.clear();
    auto walk = clip("walk");
    walk->gotoAndPlay(c.from);
    walk->advanceTime(c.step);
    EXPECT_EQ(walk->currentFrame(), 4) << c.from << " + " << c.step;
    EXPECT_EQ(m_completeFrames, std::vector<int>{4}) << c.from << " + " << c.step;
    EXPECT_FLOAT_EQ(part(*walk, 0)->x(), 130);  // the last frame is what it shows
    // The rest of the large step is dropped: the next pass starts one period later.
    walk->advanceTime(0.05);
    EXPECT_EQ(walk->currentFrame(), 4);
    walk->advanceTime(0.05);
    EXPECT_EQ(walk->currentFrame(), 1);
    EXPECT_EQ(m_completeFrames.size(), 1u);
  }
}

TEST_F(BundleClipTest, StopPlayAndNoLoop) {
  auto walk = clip("walk");
  walk->gotoAndStop(2);
  walk->advanceTime(1.0);
  EXPECT_EQ(walk->currentFrame(), 2);
  walk->play();
  walk->advanceTime(0.2);
  EXPECT_EQ(walk->currentFrame(), 4);
  EXPECT_EQ(m_completeFrames.size(), 1u);

  walk->setLoop(false);
  walk->gotoAndPlay(1);
  walk->advanceTime(0.3);
  EXPECT_EQ(m_completeFrames.size(), 2u);
  EXPECT_FALSE(walk->isPlaying());
  walk->advanceTime(1.0);
  EXPECT_EQ(walk->currentFrame(), 4);
  EXPECT_EQ(m_completeFrames.size(), 2u);
}

TEST_F(BundleClipTest, GoingToTheLastFrameDoesNotComplete) {
  auto walk = clip("walk");
  walk->gotoAndPlay(4);
  walk->advanceTime(0.1);
  EXPECT_EQ(walk->currentFrame(), 1);
  EXPECT_TRUE(m_completeFrames.empty());
}

TEST_F(BundleClipTest, StopInsideCompleteEndsTheReports) {
  auto walk = clip("walk");
  walk->addEventListener(events::COMPLETE, [&walk](Event&) { walk->stop(); });
  for (int k = 0; k < 20; ++k) walk->advanceTime(0.1);
  EXPECT_EQ(m_completeFrames, std::vector<int>{4});
  EXPECT_EQ(walk->currentFrame(), 4);
}

TEST_F(BundleClipTest, ChildrenAreTheDrawnPartsInDrawOrder) {
  auto walk = clip("walk");
  ASSERT_EQ(walk->numChildren(), 2);  // frames 1 and 2: body, then the eye on top
  EXPECT_EQ(walk->childAt(0)->name(), "body");
  EXPECT_EQ(walk->childAt(1)->name(), "eye");
  walk->gotoAndStop(3);
  ASSERT_EQ(walk->numChildren(), 1);  // a part a frame does not list is not drawn
  EXPECT_EQ(walk->childAt(0)->name(), "body");

  auto swap = clip("swap");
  DisplayObject* body = swap->childAt(0);
  DisplayObject* eye = swap->childAt(1);
  swap->gotoAndStop(2);
  ASSERT_EQ(swap->numChildren(), 3);
  EXPECT_EQ(swap->childAt(0), eye);   // reused, now at the bottom
  EXPECT_EQ(swap->childAt(1), body);
  EXPECT_EQ(swap->childAt(2)->name(), "eye");  // the same region twice in one frame
  EXPECT_NE(swap->childAt(2), eye);
  EXPECT_FLOAT_EQ(swap->childAt(0)->x(), 60);
  EXPECT_FLOAT_EQ(swap->childAt(2)->x(), 40);
  swap->gotoAndStop(1);
  ASSERT_EQ(swap->numChildren(), 2);
  EXPECT_EQ(swap->childAt(0), body);
  EXPECT_EQ(swap->childAt(1), eye);

  DrawList list;
  walk->draw(list, Matrix{}, 1, BlendMode::Normal);
  EXPECT_EQ(list.quadCount(), 1u);
}

TEST_F(BundleClipTest, PartPivotLandsOnItsDesignPoint) {
  auto walk = clip("walk");
  Image* body = part(*walk, 0);
  EXPECT_EQ(body->bounds(walk.get()), (Rect{80, 190, 40, 20}));  // pivot (20, 10) at (100, 200)
  EXPECT_EQ(body->texture()->width(), 40);
  const Point p = body->transformationMatrixTo(walk.get()).apply({20, 10});
  EXPECT_FLOAT_EQ(p.x, 100);
  EXPECT_FLOAT_EQ(p.y, 200);
}

// The clip scaled by 1 / scale and moved by the margins, as the scenario player places it; and
// inside the intro scene, which is scaled by 2 and moved back by the margins.
TEST_F(BundleClipTest, ScaleAndMarginsMapDesignPointsToTheDevice) {
  struct Case {
    float sceneScale;
    Point expected;
  };
  const float scale = 0.5f, marginLeft = -120, marginTop = 0;
  for (const Case c : {Case{1, {80, 400}}, {2, {280, 800}}}) {
    auto root = std::make_shared<Container>();
    auto scene = std::make_shared<Container>();
    root->addChild(scene);
    if (c.sceneScale != 1) {
      scene->setScale(c.sceneScale);
      scene->setPosition(-marginLeft, -marginTop);
    }
    auto walk = clip("walk");
    walk->setScale(1 / scale);
    walk->setPosition(marginLeft, marginTop);
    scene->addChild(walk);
    Image* body = part(*walk, 0);
    const Point p = body->localToGlobal({20, 10});  // design (100, 200)
    EXPECT_FLOAT_EQ(p.x, c.expected.x);
    EXPECT_FLOAT_EQ(p.y, c.expected.y);
    const float k = c.sceneScale / scale;
    const Rect r = body->bounds(nullptr);
    EXPECT_FLOAT_EQ(r.x, c.expected.x - 20 * k);
    EXPECT_FLOAT_EQ(r.y, c.expected.y - 10 * k);
    EXPECT_FLOAT_EQ(r.width, 40 * k);
    EXPECT_FLOAT_EQ(r.height, 20 * k);
  }
}

// The pictures drawn are the parts' regions, where the placement says: walk's frame 1 at
// scale 0.5 with margins (-120, 0) puts the red body (40 x 20, pivot at design (100, 200))
// over device (40 .. 120, 380 .. 420) and the blue eye (8 x 8, pivot at design (110, 190))
// over device (92 .. 108, 372 .. 388).
TEST_F(BundleClipTest, DrawsItsRegionsWhereThePlacementSays) {
  auto renderer = Renderer::createOffscreen(200, 450);
  ASSERT_TRUE(renderer);
  Stage stage(200, 450);
  auto walk = clip("walk");
  walk->setScale(2);
  walk->setPosition(-120, 0);
  stage.addChild(walk);
  renderer->renderFrame(stage, 0x000000);
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  for (const Probe p : {Probe{45, 400, 0xFF0000}, {115, 415, 0xFF0000}, {100, 380, 0x0000FF}, {35, 400, 0x000000},
                        {125, 400, 0x000000}, {80, 425, 0x000000}}) {
    EXPECT_TRUE(near(pixelAt(*renderer, p.x, p.y), p.rgb)) << p.x << ", " << p.y << ": " << hex(pixelAt(*renderer, p.x, p.y));
  }
  stage.removeChildren();
}

TEST_F(BundleClipTest, RowScaleRotationAndAlpha) {
  TempFolder dir;
  BundleWriter writer(dir.path());
  writer.addAtlas("parts", {{"body", 40, 20}});
  // Pivot (20, 10) at (300, 100), scaled (2, 0.5), turned 90 degrees clockwise, half
  // transparent; alpha above 1 is clamped.
  writer.addTimeline("turn", BundleWriter::timeline(12, {{"body", 20, 10}},
                                                    {{{0, 300, 100, 2, 0.5, 90, 0.5}}, {{0, 0, 0, 1, 1, 0, 7}}}));
  writer.writeManifest();
  auto bundle = loadAndWait(dir.path()).bundle;
  ASSERT_TRUE(bundle);
  auto turn = bundle->createClip("turn");
  Image* body = part(*turn, 0);
  const Matrix m = body->transformationMatrixTo(turn.get());
  const Point pivot = m.apply({20, 10});
  EXPECT_NEAR(pivot.x, 300, 1e-4);
  EXPECT_NEAR(pivot.y, 100, 1e-4);
  // The top-left corner lies (-40, -5) from the pivot after scaling; clockwise by 90
  // degrees (y down) that is (5, -40).
  const Point corner = m.apply({0, 0});
  EXPECT_NEAR(corner.x, 305, 1e-4);
  EXPECT_NEAR(corner.y, 60, 1e-4);
  EXPECT_FLOAT_EQ(body->alpha(), 0.5f);
  turn->gotoAndStop(2);
  EXPECT_FLOAT_EQ(part(*turn, 0)->alpha(), 1.0f);
}

TEST_F(BundleClipTest, DisposedBundleFreesItsAtlasesAndItsClipsDrawNothing) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "bundle destroyed" : "bundle disposed");
    if (!m_bundle) SetUp();
    TraceCapture traces;
    FrameClock clock;
    auto root = std::make_shared<Container>();
    auto walk = clip("walk");
    clock.add(walk);
    root->addChild(walk);
    std::weak_ptr<TextureSource> pixels = part(*walk, 0)->texture()->source();
    clock.advanceTime(0.1);
    DrawList before;
    root->draw(before, Matrix{}, 1, BlendMode::Normal);
    EXPECT_EQ(before.quadCount(), 2u);

    if (destroy) {
      m_bundle.reset();
    } else {
      m_bundle->dispose();
      EXPECT_TRUE(m_bundle->isDisposed());
      EXPECT_EQ(m_bundle->timeline("walk"), nullptr);
      EXPECT_EQ(m_bundle->createClip("walk"), nullptr);
      m_bundle.reset();
    }
    EXPECT_EQ(walk->numChildren(), 0);
    EXPECT_FALSE(walk->hasBundle());
    EXPECT_EQ(countLines(traces.lines(), {m_dir.path(), "\"walk\"", "draws nothing"}), 1);

    for (int k = 0; k < 10; ++k) clock.advanceTime(0.1);  // stays on the clock, harmlessly
    walk->gotoAndPlay(3);
    DrawList after;
    root->draw(after, Matrix{}, 1, BlendMode::Normal);
    EXPECT_EQ(after.quadCount(), 0u);
    EXPECT_TRUE(m_completeFrames.empty());
    EXPECT_EQ(countLines(traces.lines(), {"draws nothing"}), 1);
    DisposalQueue::flush();
    EXPECT_TRUE(pixels.expired());  // nothing holds the page any more
  }
}

// The game tears scenes down from inside "complete": the clip, its bundle, or both.
TEST_F(BundleClipTest, TeardownInsideItsOwnComplete) {
  enum class Teardown { DisposeClip, RemoveOnly, PartsThenClipThenBundle, BundleOnly };
  for (const Teardown how :
       {Teardown::DisposeClip, Teardown::RemoveOnly, Teardown::PartsThenClipThenBundle, Teardown::BundleOnly}) {
    SCOPED_TRACE(static_cast<int>(how));
    if (!m_bundle) SetUp();
    FrameClock clock;
    auto root = std::make_shared<Container>();
    auto other = m_bundle->createClip("blink");  // on the same clock, advanced after the torn-down one
    BundleClip* walk = nullptr;
    int completes = 0;
    {
      auto made = m_bundle->createClip("walk");
      walk = made.get();
      clock.add(made);
      clock.add(other);
      root->addChild(made);
    }  // from here the clip lives only in the tree and on the clock
    walk->addEventListener(events::COMPLETE, [&, walk](Event&) {
      ++completes;
      switch (how) {
        case Teardown::DisposeClip: walk->removeFromParent(true); break;
        case Teardown::RemoveOnly: walk->removeFromParent(false); break;
        case Teardown::PartsThenClipThenBundle:
          walk->stop();
          for (int i = walk->numChildren() - 1; i >= 0; --i) walk->removeChildAt(i, true);
          walk->removeFromParent(true);
          m_bundle->dispose();
          break;
        case Teardown::BundleOnly: m_bundle->dispose(); break;
      }
    });
    for (int k = 0; k < 12; ++k) {
      clock.advanceTime(0.1);
      DisposalQueue::flush();  // the end of each frame
    }
    EXPECT_EQ(completes, how == Teardown::RemoveOnly ? 3 : 1);
    if (how == Teardown::BundleOnly) {
      ASSERT_EQ(root->numChildren(), 1);  // still in the tree, drawing nothing
      EXPECT_EQ(walk->numChildren(), 0);
    } else {
      EXPECT_EQ(root->numChildren(), 0);
    }
    if (how == Teardown::DisposeClip || how == Teardown::PartsThenClipThenBundle) {
      EXPECT_EQ(clock.size(), 1u);  // only the other clip
    }
    m_bundle.reset();
    m_completeFrames.clear();
  }
}

}  // namespace
