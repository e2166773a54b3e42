// The frame loop presents only when the picture changes and rests while nothing moves:
// headless, on a manual clock, with the real offscreen renderer counting its presents.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/display/Container.h"
#include "engine/display/FrameClip.h"
#include "engine/display/Quad.h"
#include "engine/render/Texture.h"
#include "engine/runtime/ManualFrameWaiter.h"
#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SdlFrameWaiter.h"
#include "tests/engine/input/SdlEvents.h"

using namespace engine;
using namespace sdl_events;

namespace {

// Each test begins with a started engine, a red 8 x 8 quad at the top left and one present already
// made, so the tests count from there.
class RenderOnChange : public ::testing::Test {
 protected:
  static constexpr int W = 32;
  static constexpr int H = 24;

  void SetUp() override { start(nullptr); }

  // Also called by a test that needs its own waiter, after SetUp has built a runtime. The engine
  // belongs to the runtime, so the pointer is cleared before the old runtime goes, and events left
  // in SDL's queue are flushed so that they cannot cause a redraw in the new one.
  void start(std::shared_ptr<FrameWaiter> waiter) {
    engine = nullptr;
    runtime.reset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    RuntimeOptions o;
    o.headless = true;
    o.width = W;
    o.height = H;
    o.timeSource = clock;
    o.frameWaiter = std::move(waiter);
    o.storageDirectory = std::filesystem::path(::testing::TempDir()) / "render-on-change";
    runtime = std::make_unique<Runtime>(o);
    ASSERT_TRUE(runtime->isValid());
    engine = &runtime->createEngine([this] {
      auto root = std::make_shared<Container>();
      quad = std::make_shared<Quad>(8.0f, 8.0f, 0xFF0000);
      root->addChild(quad);
      return root;
    });
    engine->start();
    // The second frame finds nothing changed, so the two frames make one present. They also move
    // the clock from 1000 to 1032.
    runtime->runFrames(2, 16);  // the first picture
  }

  std::uint64_t presents() const { return runtime->renderer()->presentCount(); }
  // Presents over `frames` frames of 16 ms after `change`.
  std::uint64_t presentsAfter(const std::function<void()>& change, int frames) {
    const std::uint64_t before = presents();
    change();
    runtime->runFrames(frames, 16);
    return presents() - before;
  }
  // run() until the condition holds at a tick.
  void runUntil(std::function<bool()> done) {
    // The listener stays registered after run() returns. A test that calls this again must remove
    // it first if the condition refers to variables that are gone.
    runtime->addEventListener(events::TICK, [this, done](Event&) {
      if (done()) runtime->requestQuit();
    });
    runtime->run();
  }
  // Valid after start(nullptr), when the runtime has a ManualFrameWaiter of its own. With another
  // kind of waiter the cast throws std::bad_cast.
  ManualFrameWaiter& waiter() { return dynamic_cast<ManualFrameWaiter&>(runtime->frameWaiter()); }

  std::shared_ptr<ManualTimeSource> clock = std::make_shared<ManualTimeSource>(1000);
  std::unique_ptr<Runtime> runtime;
  Engine* engine = nullptr;
  std::shared_ptr<Quad> quad;
};

std::vector<TexturePtr> threeColours() {
  return {Texture::solid(4, 4, 0xFF0000FF), Texture::solid(4, 4, 0x00FF00FF), Texture::solid(4, 4, 0x0000FFFF)};
}

}  // namespace

TEST_F(RenderOnChange, AStillTreePresentsNothingOnLaterFrames) {
  EXPECT_EQ(presents(), 1u);
  runtime->runFrames(200, 16);
  EXPECT_EQ(presents(), 1u);
  EXPECT_FALSE(engine->isMoving());
}

TEST_F(RenderOnChange, EachKindOfChangeBringsTheFramesItNeeds) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::uint64_t presents;
  };
  std::shared_ptr<FrameClip> clip;
  // The rows run in order on one tree and build on each other: the second setX(3) changes nothing
  // only because the first went before, and stopping the clip needs the clip added by an earlier
  // row.
  const Case cases[] = {
      {"a property: one frame", [&] { quad->setX(3); }, 1},
      {"the same value again: none", [&] { quad->setX(3); }, 0},
      {"visibility: one frame", [&] { quad->setVisible(false); }, 1},
      {"a colour: one frame", [&] {
         // Two changes before the same frame still cost one present.
         quad->setVisible(true);
         quad->setColor(0x00FF00);
       }, 1},
      {"a tween of 6 frames: six", [&] { engine->clock().tween(quad, 0.096, {.x = 9.0f}); }, 6},
      {"a tween in its delay moves nothing until it starts", [&] {
         // Frame 10 ends at 0.160 s, inside the delay. Frames 11, 12 and 13 end at 0.176, 0.192
         // and 0.208 s, and the last of them completes the tween, which ends at 0.2 s.
         engine->clock().tween(quad, 0.032, {.y = 4.0f}, 0.168);
       }, 3},
      {"a clip of three frames at 10 fps over 0.3 s: three", [&] {
         clip = std::make_shared<FrameClip>(threeColours(), 10.0f);
         quad->parent()->addChild(clip);
         engine->clock().add(clip);
       }, 1 + 3},  // shown, then three frame changes
      {"the clip stopped: none", [&] { clip->stop(); }, 0},
      {"an expose: one redraw of the same picture", [&] { SDL_Event e = window(SDL_WINDOWEVENT_EXPOSED); SDL_PushEvent(&e); }, 1},
      {"a resize notice: one redraw", [&] { SDL_Event e = window(SDL_WINDOWEVENT_SIZE_CHANGED); SDL_PushEvent(&e); }, 1},
  };
  // 19 frames of 16 ms make 304 ms, just past the clip's third change at 300 ms; 18 frames would
  // end at 288 ms and miss it.
  for (const Case& c : cases) EXPECT_EQ(presentsAfter(c.change, 19), c.presents) << c.name;
  EXPECT_FALSE(engine->isMoving());  // the stopped clip sits on the clock and says so
  EXPECT_TRUE(engine->clock().contains(clip.get()));
}

TEST_F(RenderOnChange, ATouchIsAnsweredInTheNextFrameAndKeepsTheLoopMovingWhileDown) {
  // The handler runs for every touch notice, but setting blue again changes nothing, so holding
  // the finger adds no presents after the first.
  quad->addEventListener(events::TOUCH, [&](Event&) { quad->setColor(0x0000FF); });
  const std::uint64_t before = presents();
  engine->touches().began(1, {2, 2});
  EXPECT_TRUE(engine->isMoving());
  runtime->runFrames(1, 16);
  EXPECT_EQ(presents(), before + 1);
  runtime->runFrames(5, 16);
  EXPECT_TRUE(engine->isMoving());  // held: stationary notices every frame
  EXPECT_EQ(presents(), before + 1);
  engine->touches().ended(1, {2, 2});
  runtime->runFrames(3, 16);
  EXPECT_FALSE(engine->isMoving());
}

TEST_F(RenderOnChange, RasterizingSwitchedBackOnDrawsWhatWasBuiltMeanwhile) {
  runtime->renderer()->setRasterizes(false);
  quad->setColor(0x0000FF);
  runtime->runFrames(3, 16);
  const std::uint64_t before = presents();
  runtime->renderer()->setRasterizes(true);
  runtime->runFrames(3, 16);
  // The colour changed while rasterizing was off is still owed a picture, and it is drawn once,
  // not once for each frame that went by.
  EXPECT_EQ(presents(), before + 1);
  SDL_Surface* pixels = runtime->renderer()->readPixels();
  ASSERT_NE(pixels, nullptr);
  const auto* p = static_cast<const std::uint8_t*>(pixels->pixels);
  EXPECT_EQ((p[0] << 16) | (p[1] << 8) | p[2], 0x0000FF);
  SDL_FreeSurface(pixels);
}

TEST_F(RenderOnChange, TheRestingLoopWakesForTheClocksNextDelayedCall) {
  std::uint64_t firedAt = 0;
  const std::uint64_t start = clock->milliseconds();
  engine->clock().delayedCall(0.5, [&] { firedAt = clock->milliseconds(); });
  int iterations = 0;
  // The comma counts the tick first and then gives the condition as the result.
  runUntil([&] { return ++iterations, firedAt != 0; });
  // Nothing in the test moves the clock, so it gets from 1032 to 1532 through the loop's waits
  // alone.
  EXPECT_EQ(firedAt, start + 500);
  EXPECT_LE(iterations, 3);  // no spinning meanwhile
  ASSERT_FALSE(waiter().waits().empty());
  EXPECT_TRUE(waiter().waits().front().rest);
}

TEST_F(RenderOnChange, ARegisteredDeadlineEndsTheRest) {
  const std::uint64_t due = clock->milliseconds() + 750;
  const int handle = runtime->addDeadlineSource([&]() -> std::optional<std::uint64_t> {
    // Once the time has come the source reports no deadline, so a moment already past is not
    // offered to the loop again.
    if (clock->milliseconds() >= due) return std::nullopt;
    return due;
  });
  std::vector<std::uint64_t> ticks;
  runUntil([&] {
    ticks.push_back(clock->milliseconds());
    return clock->milliseconds() >= due;
  });
  EXPECT_EQ(ticks.back(), due);
  EXPECT_LE(ticks.size(), 2u);
  // The source refers to this test's local variables and the runtime outlives them, so it has to
  // be taken out here.
  runtime->removeDeadlineSource(handle);
}

TEST_F(RenderOnChange, WhileSomethingMovesFramesArePacedToTheDeadline) {
  engine->clock().tween(quad, 100.0, {.x = 20.0f});  // moves for the whole test
  struct Case {
    std::uint64_t workUs;
    std::uint64_t sleepUs;  // 0: no sleep at all
  } cases[] = {{12000, 4667}, {20000, 0}};
  for (const Case& c : cases) {
    waiter().clear();
    int ticks = 0;
    // The listener of the previous pass refers to that pass's tick counter, which no longer
    // exists, so it goes before a new one is added.
    runtime->removeEventListeners(events::TICK);
    runUntil([&] {
      clock->advanceMicroseconds(c.workUs);  // the frame's work
      return ++ticks == 6;
    });
    for (const ManualFrameWaiter::Wait& w : waiter().waits()) {
      EXPECT_FALSE(w.rest);
      EXPECT_NEAR(static_cast<double>(w.microseconds), static_cast<double>(c.sleepUs), 1.0) << c.workUs;
    }
    // The sixth tick asks to quit and no wait follows it, which leaves five. With 12 ms of work
    // each sleeps the remaining 16667 - 12000 = 4667 microseconds.
    EXPECT_EQ(waiter().waits().size(), c.sleepUs ? 5u : 0u) << c.workUs;
  }
}

namespace {
// SDL's own wait, recording whether each rest ended on an event rather than its time limit.
class RecordingSdlWaiter : public SdlFrameWaiter {
 public:
  // With a null event SDL leaves what arrived in the queue, so the loop can still handle it. The
  // call returns 1 for an event and 0 when the time ran out.
  void waitForEvent(std::uint64_t milliseconds) override {
    woken.push_back(SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) == 1);
  }
  std::vector<bool> woken;
};
}  // namespace

TEST_F(RenderOnChange, APostFromAnotherThreadWakesTheRestingLoop) {
  auto sdlWaiter = std::make_shared<RecordingSdlWaiter>();
  start(sdlWaiter);
  std::atomic<bool> ran{false};
  std::thread poster([&] {
    // Long enough for the loop to be resting already when the post arrives, and shorter than one
    // full rest.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    MainThreadQueue::post([&] {
      ran = true;
      runtime->requestQuit();
    });
  });
  runtime->run();  // rests up to a second per wait on the manual clock's standing time
  // Joined before the locals that the thread refers to go out of scope.
  poster.join();
  EXPECT_TRUE(ran);
  ASSERT_FALSE(sdlWaiter->woken.empty());
  EXPECT_TRUE(sdlWaiter->woken.back());  // the post ended the wait, not its time limit
}
