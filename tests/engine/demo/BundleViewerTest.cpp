/*
 * Loads a small bundle from disk through a viewer on a live engine and waits until its timeline
 * plays, by draining the main thread queue and advancing frames by hand.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../anim/TestBundle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/demo/BundleViewer.h"
#include "engine/display/DisposalQueue.h"
#include "engine/runtime/Engine.h"

using namespace engine;

TEST(BundleViewer, PlaysTheNamedTimelineOnceTheBundleIsIn) {
  // Declared first, so the folder outlives the engine and the viewer that read from it.
  engine::testing::TempFolder folder;
  engine::testing::writeSmallBundle(folder.path());
  Engine engine(960, 540, nullptr, nullptr);
  engine.start();
  auto viewer = std::make_shared<BundleViewer>(engine, folder.path(), "walk");
  engine.stage().addChild(viewer);
  EXPECT_FALSE(viewer->isPlaying());  // never inside the call that asked
  // Ends as soon as playback starts; the bound turns a load that never finishes into a failed
  // check instead of a hang.
  for (int i = 0; i < 5000 && !viewer->isPlaying(); ++i) {
    MainThreadQueue::drain();
    engine.advanceFrame(0.016);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_TRUE(viewer->isPlaying());
  EXPECT_EQ(viewer->numChildren(), 1);
  engine.stage().removeChildren(true);
  DisposalQueue::flush();
}
