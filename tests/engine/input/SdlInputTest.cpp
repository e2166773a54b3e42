/*
 * Feeds hand-made SDL finger and mouse events to an SdlInput and compares the touch notices that
 * two side-by-side quads receive. In the fixture's tests an event goes in through handle(), a
 * frame of the engine delivers what it caused, and take() reads the notices back, so the order is
 * feed, frame, take. The last test takes the longer path: events are queued in SDL, and the
 * runtime's own frames carry them to a listener.
 */
#include "engine/input/SdlInput.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "tests/engine/input/SdlEvents.h"
#include "tests/engine/input/TouchScene.h"

using namespace engine;
using namespace sdl_events;
using Notices = std::vector<std::string>;

namespace {

// TouchScene is a base class, so its engine is built and started before the input member is bound
// to it.
class SdlInputTest : public ::testing::Test, public TouchScene {
 protected:
  // The same size as the scene, so drawing-area pixels and scene coordinates are the same numbers.
  void SetUp() override { input.setDrawingArea(200, 100); }
  // True means that the event is of a kind SdlInput deals with, not that a touch came of it:
  // refused and synthetic events are fed through here too.
  void feed(const SDL_Event& e) { EXPECT_TRUE(input.handle(e)); }

  SdlInput input{engine};
};

}  // namespace

// Fractions are multiplied by the 200 x 100 area: 0.25 and 0.5 give 50,50, and 0.3 and 0.75 give
// 60,75.
TEST_F(SdlInputTest, FingerFractionsBecomeDrawingAreaPixels) {
  feed(finger(SDL_FINGERDOWN, 3, 0.25f, 0.5f));
  frame();
  feed(finger(SDL_FINGERMOTION, 3, 0.3f, 0.75f));
  frame();
  feed(finger(SDL_FINGERUP, 3, 0.3f, 0.75f));
  frame();
  EXPECT_EQ(take(), (Notices{"left: 3 began 50,50", "left: 3 moved 60,75", "left: 3 ended 60,75"}));
}

// Multitouch is off, yet both the finger and the mouse (touch id -1) get through, because the
// finger is already up when the button goes down.
TEST_F(SdlInputTest, TapWithinOneFrameShowsBothPhases) {
  feed(finger(SDL_FINGERDOWN, 1, 0.75f, 0.5f));
  feed(finger(SDL_FINGERUP, 1, 0.75f, 0.5f));
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 20, 30));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 20, 30));
  frame();
  EXPECT_EQ(take(), (Notices{"right: 1 began 150,50", "right: 1 ended 150,50", "left: -1 began 20,30",
                             "left: -1 ended 20,30"}));
  frame();
  EXPECT_TRUE(take().empty());
  EXPECT_TRUE(engine.touches().currentTouches().empty());
}

TEST_F(SdlInputTest, AFingerThatLeavesItsObjectKeepsItsTarget) {
  feed(finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f));
  frame();
  feed(finger(SDL_FINGERMOTION, 5, 0.9f, 0.5f));  // over the right quad now
  frame();
  // 1.2 of 200 is 240: positions outside the area are passed on and not clamped to its edge.
  feed(finger(SDL_FINGERMOTION, 5, 1.2f, 0.5f));  // and off the drawing area
  frame();
  feed(finger(SDL_FINGERUP, 5, 0.9f, 0.5f));
  frame();
  EXPECT_EQ(take(),
            (Notices{"left: 5 began 50,50", "left: 5 moved 180,50", "left: 5 moved 240,50", "left: 5 ended 180,50"}));
}

TEST_F(SdlInputTest, TwoFingersInOneNotice) {
  engine.setMultitouchEnabled(true);
  feed(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  feed(finger(SDL_FINGERDOWN, 2, 0.4f, 0.9f));
  frame();
  feed(finger(SDL_FINGERMOTION, 2, 0.45f, 0.9f));
  frame();
  feed(finger(SDL_FINGERDOWN, 9, 0.6f, 0.5f));  // a third finger, on the other object
  // The left quad gets no notice in this frame, since neither of its two touches changed.
  frame();
  feed(finger(SDL_FINGERUP, 1, 0.1f, 0.1f));
  feed(finger(SDL_FINGERUP, 2, 0.45f, 0.9f));
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 20,10 | 2 began 80,90", "left: 1 stationary 20,10 | 2 moved 90,90",
                             "right: 9 began 120,50", "left: 1 ended 20,10 | 2 ended 90,90"}));
}

TEST_F(SdlInputTest, WithoutMultitouchOneTouchAtATime) {
  feed(finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f));
  feed(finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));    // refused
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 5));  // refused
  frame();
  // The refused finger and button stay silent until they are released: no move or end may show up
  // for a touch that never began.
  feed(finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 150, 5));
  feed(finger(SDL_FINGERUP, 2, 0.7f, 0.5f));
  frame();
  feed(finger(SDL_FINGERUP, 1, 0.1f, 0.5f));
  frame();
  feed(finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));  // free again
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 20,50", "left: 1 ended 20,50", "right: 2 began 120,50"}));
}

TEST_F(SdlInputTest, MouseLeftButtonIsATouch) {
  feed(mouseMotion(10, 10));  // no button down: nothing
  frame();
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
  feed(mouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_BUTTON_RIGHT));
  frame();
  EXPECT_TRUE(take().empty());

  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  frame();
  feed(mouseMotion(120, 40));
  frame();
  // The end carries the position of the release itself, 130,40, and not that of the last move.
  feed(mouseButton(SDL_MOUSEBUTTONUP, 130, 40));
  frame();
  feed(mouseMotion(20, 20));
  frame();
  EXPECT_EQ(take(), (Notices{"left: -1 began 10,10", "left: -1 moved 120,40", "left: -1 ended 130,40"}));
}

TEST_F(SdlInputTest, MousePointsScaleToPixels) {
  // The last two arguments scale mouse points to pixels: 30,20 becomes 60,40. The finger below is
  // unaffected, 0.75 of 200 being 150.
  input.setDrawingArea(200, 100, 2, 2);
  engine.setMultitouchEnabled(true);
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 20));
  frame();
  feed(finger(SDL_FINGERDOWN, 1, 0.75f, 0.5f));  // fingers are fractions, not points
  frame();
  EXPECT_EQ(take(), (Notices{"left: -1 began 60,40", "right: 1 began 150,50"}));
}

TEST_F(SdlInputTest, SyntheticEventsAreIgnored) {
  // With multitouch on, a missing notice can't be explained by a second touch having been refused.
  engine.setMultitouchEnabled(true);
  feed(finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));                     // a touch made from the mouse
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));  // a click made from a touch
  feed(mouseMotion(20, 20, SDL_TOUCH_MOUSEID));
  frame();
  EXPECT_TRUE(take().empty());
  // The hints hold for the whole process and stop SDL from making such events at all; the id
  // checks above work without them.
  SdlInput::disableSyntheticEvents();
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
}

// A false result leaves the event to the caller, which can then treat it as something other than
// input.
TEST_F(SdlInputTest, OtherEventsAreNotInput) {
  EXPECT_FALSE(input.handle(plain(SDL_KEYDOWN)));
  EXPECT_FALSE(input.handle(window(SDL_WINDOWEVENT_MINIMIZED)));
  EXPECT_FALSE(input.handle(plain(SDL_MOUSEWHEEL)));
}

TEST_F(SdlInputTest, NothingPassesWhileTheEngineIsStopped) {
  feed(finger(SDL_FINGERDOWN, 1, 0.1f, 0.5f));
  frame();
  engine.stop();
  feed(finger(SDL_FINGERUP, 1, 0.1f, 0.5f));  // lifted while away: its end is never reported
  feed(finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f));
  engine.start();
  frame();
  feed(finger(SDL_FINGERMOTION, 2, 0.7f, 0.5f));  // its down was never passed on
  feed(finger(SDL_FINGERUP, 2, 0.7f, 0.5f));
  frame();
  // Multitouch is off, so this finger could not begin if finger 1 or 2 were still counted as down.
  feed(finger(SDL_FINGERDOWN, 3, 0.6f, 0.5f));
  frame();
  EXPECT_EQ(take(), (Notices{"left: 1 began 20,50", "right: 3 began 120,50"}));
}

TEST_F(SdlInputTest, APressWhoseReleaseWasLostStartsAFreshTouch) {
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  frame();
  // The old touch is ended first, at the new position but on its old target, the left quad. Only
  // then does the new touch begin, on the right quad.
  feed(mouseButton(SDL_MOUSEBUTTONDOWN, 150, 10));  // the release happened outside the window
  frame();
  feed(mouseButton(SDL_MOUSEBUTTONUP, 150, 10));
  frame();
  EXPECT_EQ(take(), (Notices{"left: -1 began 10,10", "left: -1 ended 150,10", "right: -1 began 150,10",
                             "right: -1 ended 150,10"}));
}

// The same input, queued in SDL and pumped by the runtime's loop.
TEST(SdlInputThroughTheRuntime, PushedEventsReachTheirTargets) {
  RuntimeOptions o;
  o.headless = true;
  o.width = 200;
  o.height = 100;
  o.timeSource = std::make_shared<ManualTimeSource>();
  o.storageDirectory = ::testing::TempDir();
  Runtime runtime(o);
  std::shared_ptr<Quad> quad;
  std::vector<std::string> notices;
  Engine& engine = runtime.createEngine([&] {
    quad = std::make_shared<Quad>(100, 100);
    quad->addEventListener(events::TOUCH, [&](Event& e) {
      notices.push_back(TouchScene::describe(static_cast<TouchEvent&>(e).touches()));
    });
    return quad;
  });
  engine.start();
  // SDL_PushEvent copies the event and returns 1 once it is queued; 0 means that an event filter
  // dropped it.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };

  push(finger(SDL_FINGERDOWN, 4, 0.25f, 0.5f));
  push(finger(SDL_FINGERUP, 4, 0.25f, 0.5f));
  runtime.runFrames(1, 16);
  EXPECT_EQ(notices, (std::vector<std::string>{"4 began 50,50", "4 ended 50,50"}));

  // The app stops the engine on "deactivate": input behind it in the same batch is dropped.
  runtime.addEventListener(events::DEACTIVATE, [&](Event&) { engine.stop(); });
  runtime.addEventListener(events::ACTIVATE, [&](Event&) { engine.start(); });
  notices.clear();
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
  push(window(SDL_WINDOWEVENT_MINIMIZED));
  push(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
  push(finger(SDL_FINGERDOWN, 6, 0.1f, 0.1f));
  push(window(SDL_WINDOWEVENT_RESTORED));
  // The press was handled before the stop, which forgets undelivered input; the release and the
  // finger came while the engine was stopped.
  runtime.runFrames(2, 16);
  EXPECT_TRUE(notices.empty());
  // A lone "began" shows that nothing of the dropped press survived, since a leftover touch would
  // have been ended first.
  push(mouseButton(SDL_MOUSEBUTTONDOWN, 30, 30));
  runtime.runFrames(1, 16);
  EXPECT_EQ(notices, (std::vector<std::string>{"-1 began 30,30"}));
}
