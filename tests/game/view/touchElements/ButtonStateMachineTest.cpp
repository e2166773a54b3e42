// The two touch state machines, driven through a real stage and touch processor: tables of
// (state, input, lock) -> (signals in order, view mode, state).
#include <gtest/gtest.h>

#include <algorithm>

#include "TouchTestSupport.h"
#include "engine/input/TouchEvent.h"
#include "game/GameGlobs.h"
#include "game/view/touchElements/TexturedButton.h"
#include "game/view/touchElements/TransparentButton.h"

using namespace game;
using namespace game::touchtest;
using C = BaseButtonController;

namespace {

// Both buttons cover stage x 150..250, y 120..180.
constexpr engine::Point IN{200, 150};
// A second point inside the same rectangle, so a Moved to it shows that a drag which stays on the
// button sends nothing.
constexpr engine::Point INSIDE_TOO{210, 160};
constexpr engine::Point OUT{300, 150};
constexpr engine::Point TOP_LEFT{150, 120};
constexpr engine::Point BOTTOM_RIGHT{250, 180};
// Half a unit beyond the right edge while y stays on the bottom edge, which still counts as
// inside. Only x can therefore put this point off the button.
constexpr engine::Point PAST_RIGHT{250.5f, 180};

// Began, Moved and Ended go through the test stage. NoTouch is sent straight to the picture, the
// two locks flip the global flag, and Disable calls the controller. There is no input that enables
// a button again, so a case stays disabled to its end.
enum class In { Began, Moved, Ended, NoTouch, LockOn, LockOff, Disable };

// One input and all that must hold right after it. `at` is read for Began, Moved and Ended alone;
// the other inputs pass {}.
struct Step {
  In input;
  engine::Point at;
  Signals signals;
  std::string viewMode;
  std::string state;
};

// The steps of a case share one button, so each starts from the state the previous one left.
// `params` reaches the constructor in the textured test only, since the transparent test builds
// its own record of size and pivot.
struct Case {
  std::string name;
  Value params;
  std::vector<Step> steps;
};

const Signals NONE{};
const Signals START{C::BUTTON_START_PRESSED};
const Signals END{C::BUTTON_END_PRESSED};
// The order matters because the lists are compared element by element: a finger's release reports
// the end first and the press after it.
const Signals RELEASE{C::BUTTON_END_PRESSED, C::BUTTON_PRESSED};
// What unchecking a box sends. The touch that began on the checked box sent no start, so no end
// comes with the press either.
const Signals PRESS_ONLY{C::BUTTON_PRESSED};

class ButtonStateMachines : public TouchFixture {
 protected:
  // The container gets the size of the `screen` stage below, 400 x 300. Change the two together.
  void SetUp() override {
    TouchFixture::SetUp();
    GameGlobs::setContainerWidth(400);
    GameGlobs::setContainerHeight(300);
  }

  // Runs the steps; `picture` receives the notices without a touch of the button.
  void run(const Case& c, BaseButtonController& controller, engine::DisplayObject& picture,
           const std::function<void(const Step&)>& checkPicture) {
    // A log of its own for this run, so signals left over from an earlier case can't be counted
    // here.
    SignalLog log;
    log.listen(controller);
    // "Triggered" is sent by the button, which is reached here as the parent of its picture. The
    // picture must therefore already sit in the button when run() is called.
    log.listenTriggered(*picture.parent());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      SCOPED_TRACE(c.name + ", step " + std::to_string(i + 1));
      switch (s.input) {
        case In::Began: screen.began(s.at); break;
        case In::Moved: screen.moved(s.at); break;
        case In::Ended: screen.ended(s.at); break;
        case In::NoTouch: {
          // The event carries an empty list of touches and skips the stage and its touch
          // processor. The button is told that no touch is on it, while the finger pressed on the
          // stage is neither moved nor lifted, so a later Ended step can still follow.
          engine::TouchEvent notice({});
          picture.dispatchEvent(notice);
          break;
        }
        case In::LockOn: GameGlobs::setIsAllTouchEventsDisabled(true); break;
        case In::LockOff: GameGlobs::setIsAllTouchEventsDisabled(false); break;
        case In::Disable: controller.setEnabled(false); break;
      }
      // take() hands over the signals and empties the list, so a step answers only for what it
      // caused itself.
      EXPECT_EQ(log.take(), s.signals);
      // Every press is one "triggered", with null data (no dispatchData).
      const auto presses = std::count(s.signals.begin(), s.signals.end(), std::string(C::BUTTON_PRESSED));
      // The expected number comes from the signal list of the step: RELEASE and PRESS_ONLY hold
      // one press and ask for one "triggered", while START, END and NONE ask for none.
      EXPECT_EQ(log.triggeredData.size(), static_cast<std::size_t>(presses));
      for (const Value& data : log.triggeredData) EXPECT_TRUE(data.isNull());
      // take() leaves this list alone. Without the clear, the press of one step would be counted
      // again in the next, where no press is expected.
      log.triggeredData.clear();
      EXPECT_EQ(textOf(controller.viewMode()), s.viewMode);
      EXPECT_EQ(textOf(controller.buttonState()), s.state);
      // Runs after the mode and state checks, so a picture that disagrees is reported next to the
      // mode it should have followed.
      checkPicture(s);
    }
    // The lock is global and outlives the button. Releasing it here keeps a case that ends locked
    // from silencing the cases after it; a failed EXPECT does not leave the function, so this line
    // is still reached.
    GameGlobs::setIsAllTouchEventsDisabled(false);
  }

  TouchStage screen{400, 300};
};

// The frame of the clip that belongs to a view mode: 0 at rest, 1 for the three pressed looks, 2
// when disabled. A name it doesn't know also gives 0, so a misspelt mode in a table shows up in
// the view mode check, not here.
int frameOf(const std::string& viewMode) {
  if (viewMode == "hover" || viewMode == "down" || viewMode == "downFixed") return 1;
  return viewMode == "disabled" ? 2 : 0;
}

// Sliding off ends a press for good: coming back with the same finger doesn't revive it, and only
// a new Began does. A checked box waits for the end of the touch, wherever that is, and then
// unchecks. The lock freezes the machine instead of resetting it: Ended and NoTouch are both
// dropped, the state stays "activated", and after unlocking a Began on that state is ignored while
// the following Ended completes the old press with RELEASE. The number 1 and the text "1" both
// make a check box, 2 does not.
const std::vector<Case> TEXTURED_CASES = {
    {"plain tap",
     {},
     {{In::Began, IN, START, "hover", "activated"}, {In::Ended, IN, RELEASE, "default", "idle"}}},
    {"dragged off, back and lifted on the button: no press",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::Moved, INSIDE_TOO, NONE, "hover", "activated"},
      {In::Moved, OUT, END, "default", "idle"},
      {In::Moved, IN, NONE, "default", "idle"},
      {In::Ended, IN, NONE, "default", "idle"},
      {In::Began, IN, START, "hover", "activated"}}},
    {"rectangle edges count as over the button",
     {},
     {{In::Began, TOP_LEFT, START, "hover", "activated"},
      {In::Moved, BOTTOM_RIGHT, NONE, "hover", "activated"},
      {In::Moved, PAST_RIGHT, END, "default", "idle"}}},
    {"check box: first tap checks, second unchecks with the press only, even dragged off",
     record({{"isCheckBox", 1}}),
     {{In::Began, IN, START, "hover", "activated"},
      {In::Ended, IN, RELEASE, "downFixed", "downFixed"},
      {In::Began, IN, NONE, "downFixed", "downFixed"},
      {In::Moved, OUT, NONE, "downFixed", "downFixed"},
      {In::Ended, OUT, PRESS_ONLY, "default", "idle"}}},
    {"check box: dragging off cancels a checking press",
     record({{"isCheckBox", "1"}}),
     {{In::Began, IN, START, "hover", "activated"},
      {In::Moved, OUT, END, "default", "idle"},
      {In::Ended, OUT, NONE, "default", "idle"}}},
    {"a notice without a touch of the button resets a press silently",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::NoTouch, {}, NONE, "default", "idle"},
      {In::Ended, IN, NONE, "default", "idle"}}},
    {"a checked box keeps its state through a notice without its touch",
     record({{"isCheckBox", 1}}),
     {{In::Began, IN, START, "hover", "activated"},
      {In::Ended, IN, RELEASE, "downFixed", "downFixed"},
      {In::NoTouch, {}, NONE, "downFixed", "downFixed"}}},
    {"lock set mid-press: the release is lost, the next began ignored, the next end presses",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::LockOn, {}, NONE, "hover", "activated"},
      {In::Ended, IN, NONE, "hover", "activated"},
      {In::NoTouch, {}, NONE, "hover", "activated"},
      {In::LockOff, {}, NONE, "hover", "activated"},
      {In::Began, IN, NONE, "hover", "activated"},
      {In::Ended, IN, RELEASE, "default", "idle"}}},
    {"a touch that begins under the lock does nothing",
     {},
     {{In::LockOn, {}, NONE, "default", "idle"},
      {In::Began, IN, NONE, "default", "idle"},
      {In::LockOff, {}, NONE, "default", "idle"},
      {In::Ended, IN, NONE, "default", "idle"}}},
    {"a disabled button ignores every notice",
     {},
     {{In::Disable, {}, NONE, "disabled", "disabled"},
      {In::Began, IN, NONE, "disabled", "disabled"},
      {In::Ended, IN, NONE, "disabled", "disabled"},
      {In::NoTouch, {}, NONE, "disabled", "disabled"}}},
    {"isCheckBox other than 1 is a plain button",
     record({{"isCheckBox", 2}}),
     {{In::Began, IN, START, "hover", "activated"}, {In::Ended, IN, RELEASE, "default", "idle"}}},
};

// The difference from the textured table is the state after a release: "clicked" instead of
// "idle", with the view mode back at "default". Both states accept a new Began. Sliding off, or a
// notice without a touch, leads to "idle", so "clicked" is reached only through a completed press.
const std::vector<Case> TRANSPARENT_CASES = {
    {"tapped twice: rests in clicked, which takes the next touch",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::Ended, IN, RELEASE, "default", "clicked"},
      {In::Began, IN, START, "hover", "activated"},
      {In::Ended, IN, RELEASE, "default", "clicked"}}},
    {"dragged off, back and lifted on the button: no press",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::Moved, INSIDE_TOO, NONE, "hover", "activated"},
      {In::Moved, OUT, END, "default", "idle"},
      {In::Moved, IN, NONE, "default", "idle"},
      {In::Ended, IN, NONE, "default", "idle"}}},
    {"rectangle edges count as over the button",
     {},
     {{In::Began, TOP_LEFT, START, "hover", "activated"},
      {In::Moved, BOTTOM_RIGHT, NONE, "hover", "activated"},
      {In::Moved, PAST_RIGHT, END, "default", "idle"}}},
    {"a notice without a touch of the button resets, also from clicked",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::NoTouch, {}, NONE, "default", "idle"},
      {In::Ended, IN, NONE, "default", "idle"},
      {In::Began, IN, START, "hover", "activated"},
      {In::Ended, IN, RELEASE, "default", "clicked"},
      {In::NoTouch, {}, NONE, "default", "idle"}}},
    {"lock set mid-press: the release is lost, the next began ignored, the next end presses",
     {},
     {{In::Began, IN, START, "hover", "activated"},
      {In::LockOn, {}, NONE, "hover", "activated"},
      {In::Ended, IN, NONE, "hover", "activated"},
      {In::LockOff, {}, NONE, "hover", "activated"},
      {In::Began, IN, NONE, "hover", "activated"},
      {In::Ended, IN, RELEASE, "default", "clicked"}}},
    {"a disabled button ignores every notice",
     {},
     {{In::Disable, {}, NONE, "disabled", "disabled"},
      {In::Began, IN, NONE, "disabled", "disabled"},
      {In::Ended, IN, NONE, "disabled", "disabled"}}},
};

}  // namespace

// A new button for each case, since the steps end in different states and a used button would
// carry its state into the next case.
TEST_F(ButtonStateMachines, TexturedButtonTable) {
  for (const Case& c : TEXTURED_CASES) {
    auto button = std::make_shared<TexturedButton>(buttonTextures(100, 60), c.params);
    button->setPosition(IN.x, IN.y);
    screen.stage->addChild(button);
    run(c, button->controller(), *button->buttonMC(), [&](const Step& s) {
      EXPECT_EQ(button->buttonMC()->currentFrame(), frameOf(s.viewMode));
      // checked() has to agree with the state "downFixed" after every step, also in the cases for
      // plain buttons, where it must stay false.
      EXPECT_EQ(button->checked(), s.state == "downFixed");
      EXPECT_EQ(button->y(), IN.y);  // pressedY 0: the button stays put
    });
    button->dispose();
    // Some cases stop with the finger still down, such as the one that ends on a Began. That touch
    // has to be dropped, or the next case would begin with a finger already pressed.
    screen.touches.cancelAll();
  }
}

TEST_F(ButtonStateMachines, TransparentButtonTable) {
  // The whole table runs for both pivots. Centred at (200, 150) the 100 x 60 area starts at 200 -
  // 50 = 150 and 150 - 30 = 120; with the left top pivot it is placed at that corner directly.
  // Both cover the same rectangle, so the same points and expectations hold.
  for (const bool leftTop : {false, true}) {
    for (const Case& c : TRANSPARENT_CASES) {
      Value params = record({{"width", 100}, {"height", 60}, {"isLeftTopPivot", leftTop}});
      auto button = std::make_shared<TransparentButton>(params);
      if (leftTop)
        button->setPosition(TOP_LEFT.x, TOP_LEFT.y);
      else
        button->setPosition(IN.x, IN.y);
      screen.stage->addChild(button);
      run(c, button->controller(), *button->quad(),
          [&](const Step&) { EXPECT_EQ(button->quad()->alpha(), 0.0f); });  // never shows a picture
      button->dispose();
      screen.touches.cancelAll();
    }
  }
}

// One log hears both buttons and is read only at the end, so a signal from any setter in between
// fails the test. Neither button is on a stage, as no touch is needed here.
TEST_F(ButtonStateMachines, SettersChangeStateWithoutSignals) {
  auto box = std::make_shared<TexturedButton>(buttonTextures(100, 60), record({{"isCheckBox", 1}}));
  auto plain = std::make_shared<TexturedButton>(buttonTextures(100, 60));
  SignalLog log;
  log.listen(box->controller());
  log.listen(plain->controller());

  box->setChecked(true);
  EXPECT_TRUE(box->checked());
  EXPECT_EQ(box->buttonMC()->currentFrame(), 1);
  // update() with isChecked works in both directions, but a record without that key must leave the
  // box as it is.
  box->update(record({{"isChecked", false}}));
  EXPECT_FALSE(box->checked());
  box->update(record({{"other", 1}}));  // no isChecked: nothing
  EXPECT_FALSE(box->checked());
  box->update(record({{"isChecked", true}}));
  EXPECT_TRUE(box->checked());

  // Enabling a checked box leaves it unchecked.
  box->setEnabled(false);
  EXPECT_FALSE(box->enabled());
  EXPECT_EQ(box->buttonMC()->currentFrame(), 2);
  box->setEnabled(true);
  EXPECT_FALSE(box->checked());
  EXPECT_EQ(box->controller().viewMode(), C::ViewMode::Default);

  plain->setChecked(true);  // not a check box: ignored
  plain->update(record({{"isChecked", true}}));
  EXPECT_FALSE(plain->checked());
  EXPECT_EQ(plain->controller().buttonState(), C::State::Idle);

  // state Default resets; other modes are ignored.
  box->setChecked(true);
  box->controller().setState(C::ViewMode::Hover);
  EXPECT_TRUE(box->checked());
  // Unlike the Hover request above, this does act: the box returns to its default state and loses
  // its check.
  box->setDefaultState();
  EXPECT_FALSE(box->checked());

  // Frames of the views "default" and "disabled" can be changed; setFrame changes nothing else.
  plain->setIdleState(2);
  // The two calls swap the usual frames: "default" now shows 2 and "disabled" shows 0. "down" has
  // no such setting here and keeps frame 1.
  plain->setDisabledState(0);
  plain->controller().setViewMode(C::ViewMode::Disabled);
  EXPECT_EQ(plain->buttonMC()->currentFrame(), 0);
  plain->controller().setViewMode(C::ViewMode::Down);
  EXPECT_EQ(plain->buttonMC()->currentFrame(), 1);
  // Dims the clip by hand so that the next change of view mode has something to restore; otherwise
  // the alpha check below would pass without proving anything.
  plain->buttonMC()->setAlpha(0.5f);
  plain->controller().setViewMode(C::ViewMode::Default);
  EXPECT_EQ(plain->buttonMC()->currentFrame(), 2);
  EXPECT_EQ(plain->buttonMC()->alpha(), 1.0f);  // every view mode shows the clip fully
  plain->setFrame(1);
  EXPECT_EQ(plain->buttonMC()->currentFrame(), 1);
  EXPECT_EQ(plain->controller().viewMode(), C::ViewMode::Default);

  EXPECT_TRUE(log.take().empty());
  box->dispose();
  plain->dispose();
}

// Each mode reaches the hook as "default" first and then, unless it is Default itself, as the
// label's own state. Hover, Down and DownFixed all arrive as "down". The five modes thus give 1 +
// 2 + 2 + 2 + 2 = 9 calls.
TEST_F(ButtonStateMachines, LabelHookHearsDefaultFirstThenTheLabelState) {
  auto button = std::make_shared<TexturedButton>(buttonTextures(100, 60));
  std::vector<std::string> heard;
  button->controller().setLabelUpdate([&](C::ViewMode s) { heard.push_back(textOf(s)); });
  for (C::ViewMode mode : {C::ViewMode::Default, C::ViewMode::Hover, C::ViewMode::Down, C::ViewMode::DownFixed,
                           C::ViewMode::Disabled})
    button->controller().setViewMode(mode);
  EXPECT_EQ(heard, (std::vector<std::string>{"default", "default", "down", "default", "down", "default", "down",
                                             "default", "disabled"}));
  button->dispose();
}

// The shift is pressedY divided by the global scale: 20 / 2 = 10, so y goes from 150 to 160 while
// pressed and back to 150 on release.
TEST_F(ButtonStateMachines, PressedButtonMovesDownByPressedYOverScale) {
  GameGlobs::setScale(2);
  auto button = std::make_shared<TexturedButton>(buttonTextures(100, 60), record({{"pressedY", 20}}));
  button->setPosition(IN.x, IN.y);
  screen.stage->addChild(button);
  screen.began(IN);
  EXPECT_EQ(button->y(), IN.y + 10);
  screen.moved({IN.x, IN.y + 5});  // still over the (moved) button
  EXPECT_TRUE(button->activated());
  screen.ended(IN);
  EXPECT_EQ(button->y(), IN.y);
  button->dispose();
}

TEST_F(ButtonStateMachines, TriggeredCarriesDispatchDataOrNullAndDoesNotBubble) {
  auto withData = std::make_shared<TexturedButton>(buttonTextures(100, 60), record({{"dispatchData", "btnPlay"}}));
  auto withoutData = std::make_shared<TransparentButton>(record({{"width", 100}, {"height", 60}, {"dispatchData", 0}}));
  withData->setPosition(IN.x, IN.y);
  // 100 units below the first button. The areas cover y 120..180 and 220..280, so each tap can hit
  // one button only.
  withoutData->setPosition(IN.x, 250);
  auto parent = std::make_shared<engine::Container>();
  parent->addChild(withData);
  parent->addChild(withoutData);
  screen.stage->addChild(parent);
  int parentHeard = 0;
  // Counts what would arrive at the common parent if "triggered" bubbled; it has to stay at 0.
  parent->addEventListener(engine::events::TRIGGERED, [&](engine::Event&) { ++parentHeard; });
  std::vector<engine::EventDispatcher*> targets;
  SignalLog log;
  // The casts give both button types the one pointer type that the list needs.
  for (engine::EventDispatcher* b : {static_cast<engine::EventDispatcher*>(withData.get()),
                                     static_cast<engine::EventDispatcher*>(withoutData.get())}) {
    log.listenTriggered(*b);
    b->addEventListener(engine::events::TRIGGERED, [&](engine::Event& e) { targets.push_back(e.target()); });
  }
  screen.tap(IN);
  screen.tap({IN.x, 250});
  // Stops the test if a press is missing, because the next lines index the list. The second entry
  // also shows that a dispatchData of 0 is delivered as null, just like a missing one.
  ASSERT_EQ(log.triggeredData.size(), 2u);
  EXPECT_EQ(log.triggeredData[0].toString(), "btnPlay");
  EXPECT_TRUE(log.triggeredData[1].isNull());
  EXPECT_EQ(targets, (std::vector<engine::EventDispatcher*>{withData.get(), withoutData.get()}));
  EXPECT_EQ(parentHeard, 0);
  parent->dispose();
}
