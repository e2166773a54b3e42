// The button views: labels (box, font size, colours by view mode, localization), the press
// made by code, long press, and what disposal leaves behind.
#include <gtest/gtest.h>

#include <optional>

#include "TouchTestSupport.h"
#include "engine/display/DisposalQueue.h"
#include "engine/input/TouchEvent.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/touchElements/TexturedButton.h"
#include "game/view/touchElements/TransparentButton.h"

using namespace game;
using namespace game::touchtest;
using C = BaseButtonController;

namespace {

// The centre of the placed buttons. OFF is still on the 400 x 300 stage but outside even the 200 x
// 100 area used below, which ends at x 300 and y 200.
constexpr engine::Point AT{200, 150};
constexpr engine::Point OFF{390, 290};

// Buttons made through the helpers sit on the stage and can be touched. Each test disposes of its
// own, and buttons placed later lie above earlier ones at the same point.
class ButtonViews : public TouchFixture {
 protected:
  void SetUp() override {
    TouchFixture::SetUp();
    GameGlobs::setContainerWidth(400);
    GameGlobs::setContainerHeight(300);
  }
  // Returns the pointer with its own type, so callers can use members that only one kind of button
  // has. The stage holds the button as well from here on.
  template <class Button>
  std::shared_ptr<Button> place(std::shared_ptr<Button> button) {
    button->setPosition(AT.x, AT.y);
    screen.stage->addChild(button);
    return button;
  }
  // The label is set after the button is on the stage. Without one setLabel is never called, which
  // is the case WithoutALabelNoLabel relies on.
  std::shared_ptr<TexturedButton> textured(Value params = {}, std::optional<ButtonLabel> label = std::nullopt) {
    auto button = place(std::make_shared<TexturedButton>(buttonTextures(100, 60), std::move(params)));
    if (label) button->setLabel(*label);
    return button;
  }
  std::shared_ptr<TransparentButton> transparent(Value params) { return place(std::make_shared<TransparentButton>(params)); }

  TouchStage screen{400, 300};
};

}  // namespace

// ---- labels

TEST_F(ButtonViews, LabelColourFollowsTheViewMode) {
  auto button = textured({}, ButtonLabel{.text = "GO",
                                         .fontColor = 0x111111,
                                         .fontColorActive = 0x222222,
                                         .fontColorDisabled = 0x333333});
  engine::TextField* label = button->label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "GO");
  EXPECT_EQ(label->color(), 0x111111u);
  screen.began(AT);
  // The change comes with the touch itself, not with the finished press.
  EXPECT_EQ(label->color(), 0x222222u);
  screen.ended(AT);
  EXPECT_EQ(label->color(), 0x111111u);
  button->setEnabled(false);
  EXPECT_EQ(label->color(), 0x333333u);
  button->setEnabled(true);
  EXPECT_EQ(label->color(), 0x111111u);
  button->dispose();
}

TEST_F(ButtonViews, CheckedBoxShowsTheActiveColour) {
  auto box = textured(record({{"isCheckBox", 1}}), ButtonLabel{.text = "ON", .fontColorActive = 0x00AA00});
  screen.tap(AT);
  EXPECT_TRUE(box->checked());
  // The finger is up again, yet the active colour stays, because a checked box rests in the
  // pressed view mode. The second tap unchecks it and brings back the default colour, as no
  // fontColor was given.
  EXPECT_EQ(box->label()->color(), 0x00AA00u);
  screen.tap(AT);
  EXPECT_EQ(box->label()->color(), 0xB64000u);
  box->dispose();
}

TEST_F(ButtonViews, WithoutAnActiveColourTheColourNeverChanges) {
  // An active colour exists by default, so it has to be removed explicitly. Without it the
  // disabled state doesn't recolour the label either.
  auto button = textured({}, ButtonLabel{.text = "GO", .fontColor = 0x123456, .fontColorActive = std::nullopt});
  screen.began(AT);
  EXPECT_EQ(button->label()->color(), 0x123456u);
  screen.ended(AT);
  button->setEnabled(false);
  EXPECT_EQ(button->label()->color(), 0x123456u);
  button->dispose();
}

TEST_F(ButtonViews, PlayAgainAreaLabelWhilePressedAndAfterSlidingOff) {
  // At 200 x 100 the area is larger than the other buttons here, and OFF still lies outside it.
  auto area = transparent(record({{"width", 200}, {"height", 100}}));
  area->setLabel({.text = "PLAY\nAGAIN", .fontColor = 0xFFFF9F, .fontColorActive = 0xFFD700});
  EXPECT_EQ(area->label()->color(), 0xFFFF9Fu);
  screen.began(AT);
  EXPECT_EQ(area->label()->color(), 0xFFD700u);
  screen.ended(AT);
  EXPECT_EQ(area->label()->color(), 0xFFFF9Fu);
  screen.began(AT);
  EXPECT_EQ(area->label()->color(), 0xFFD700u);
  // Sliding off restores the normal colour while the finger is still down, so the colour doesn't
  // depend on a release.
  screen.moved(OFF);
  EXPECT_EQ(area->label()->color(), 0xFFFF9Fu);
  area->dispose();
}

TEST_F(ButtonViews, LabelBoxAndFontSizeAtScaleTwo) {
  GameGlobs::setScale(2);
  auto area = transparent(record({{"width", 301}, {"height", 101}}));
  area->setLabel({.text = "X",
                  .fontName = "plw_ar",
                  .fontSize = 35,
                  .marginTop = -30,
                  .shiftX = 40,
                  .hAlign = engine::HAlign::Left,
                  .labelWidth = -80,
                  .leading = 6,
                  .autoScale = true});
  engine::TextField* label = area->label();
  // Font size and offsets are divided by the scale, with the size cut to a whole number: 35 / 2
  // gives 17, 40 / 2 gives 20 and -30 / 2 gives -15. The width and height of the area itself are
  // taken as given.
  EXPECT_EQ(label->format().size, 17);
  EXPECT_EQ(label->boxWidth(), 260);  // 2 x whole part of (301 - 40) / 2
  // The same rounding as for the width: 2 x the whole part of 101 / 2. Even box sizes keep the
  // pivots, half of each, at the whole numbers 130 and 50.
  EXPECT_EQ(label->boxHeight(), 100);
  EXPECT_EQ(label->pivotX(), 130);
  EXPECT_EQ(label->pivotY(), 50);
  EXPECT_EQ(label->x(), 20);
  EXPECT_EQ(label->y(), -15);
  EXPECT_EQ(label->format().font, "plw_ar");
  EXPECT_EQ(label->format().hAlign, engine::HAlign::Left);
  EXPECT_EQ(label->format().leading, 6);
  EXPECT_TRUE(label->autoScale());
  // The label lies over the quad, so it must not take touches meant for the button.
  EXPECT_FALSE(label->touchable());
  EXPECT_EQ(area->childIndex(label), 1);  // above the quad
  area->dispose();
}

TEST_F(ButtonViews, LabelDefaults) {
  auto button = textured({}, ButtonLabel{.text = "GO"});  // a 100 x 60 picture, scale 1
  engine::TextField* label = button->label();
  EXPECT_EQ(label->format().size, 60);
  // The default labelWidth is an addition to the width of the picture, not a width of its own: 100
  // - 10 = 90.
  EXPECT_EQ(label->boxWidth(), 90);  // labelWidth -10
  EXPECT_EQ(label->boxHeight(), 60);
  EXPECT_EQ(label->format().leading, 20);
  EXPECT_EQ(label->format().font, "plw_default");
  EXPECT_EQ(label->format().hAlign, engine::HAlign::Center);
  EXPECT_EQ(label->color(), 0xB64000u);
  EXPECT_FALSE(label->autoScale());
  screen.began(AT);
  EXPECT_EQ(label->color(), 0xFF3000u);
  screen.ended(AT);

  // leading 0 counts as missing; fontColor 0 is black; labelWidth 0 is the picture's width.
  button->setLabel({.text = "GO", .fontSize = 0, .labelWidth = 0, .leading = 0, .fontColor = 0});
  EXPECT_EQ(button->label()->format().leading, 20);
  EXPECT_EQ(button->label()->color(), 0u);
  EXPECT_EQ(button->label()->boxWidth(), 100);
  // A fontSize of 0 ends in the same size as a missing one, unlike fontColor, where 0 is a real
  // value.
  EXPECT_EQ(button->label()->format().size, 60);
  // The two children are the clip and the one label; an old label left in place would make three.
  EXPECT_EQ(button->numChildren(), 2);  // the second label replaced the first
  button->dispose();
}

TEST_F(ButtonViews, WithoutALabelNoLabel) {
  auto button = textured();
  EXPECT_EQ(button->label(), nullptr);
  button->setText("ignored");  // no label: nothing
  button->dispose();
}

// Loads the real English and Japanese texts before each test, so these tests need the installed
// assets.
class LocalizedLabels : public ButtonViews {
 protected:
  void SetUp() override {
    ButtonViews::SetUp();
    store = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
    store->enqueue("assets/data/localization/en.json");
    store->enqueue("assets/data/localization/ja.json");
    // A fatal failure in SetUp keeps the test body from running, so missing texts are reported
    // here rather than as wrong labels later.
    ASSERT_TRUE(support::loadAndWait(*store));
    GameGlobs::setAssets(store);
  }
  std::shared_ptr<engine::AssetStore> store;
};

TEST_F(LocalizedLabels, LanguageChangeReplacesTheTextNotTheFont) {
  auto button = textured({}, ButtonLabel{.textId = "play", .text = "unused"});
  // With both given, textId wins over text.
  EXPECT_EQ(button->label()->text(), "PLAY");
  EXPECT_EQ(button->label()->format().font, "plw_default");
  // The label with a textId registers one listener; that is how it hears the change of language
  // below.
  EXPECT_EQ(TextProcessor::listenerCount(), 1u);

  TextProcessor::setCurrentLang("ja");
  const std::string japanese = TextProcessor::text("play");
  // An empty translation would make the comparisons that follow meaningless, so the test stops
  // here.
  ASSERT_FALSE(japanese.empty());
  EXPECT_NE(japanese, "PLAY");
  EXPECT_EQ(button->label()->text(), japanese);
  // The font is chosen when the label is made. This one was made under English and keeps its font,
  // while `later`, made under Japanese, gets plw_ja.
  EXPECT_EQ(button->label()->format().font, "plw_default");

  auto later = std::make_shared<TransparentButton>(record({{"width", 100}, {"height", 40}}));
  later->setLabel({.textId = "skip"});
  EXPECT_EQ(later->label()->format().font, "plw_ja");
  EXPECT_EQ(later->label()->text(), TextProcessor::text("skip"));

  // A text set by hand stays until the next change of language.
  button->setText("hand");
  EXPECT_EQ(button->label()->text(), "hand");
  TextProcessor::setCurrentLang("en");
  EXPECT_EQ(button->label()->text(), "PLAY");
  EXPECT_EQ(later->label()->text(), "SKIP");

  button->dispose();
  later->dispose();
  later->dispose();  // a second disposal does no harm
  // Both labels have unregistered, and the repeated disposal has not removed anything twice.
  EXPECT_EQ(TextProcessor::listenerCount(), 0u);
  TextProcessor::setCurrentLang("ja");  // nobody is left to hear it
}

TEST_F(LocalizedLabels, PlainTextLabelsDoNotFollowTheLanguage) {
  auto button = textured({}, ButtonLabel{.text = "PLAIN"});
  // Fixed text needs no listener, so a label made from it has nothing to unregister at disposal.
  EXPECT_EQ(TextProcessor::listenerCount(), 0u);
  TextProcessor::setCurrentLang("ja");
  EXPECT_EQ(button->label()->text(), "PLAIN");
  button->dispose();
}

// ---- presses made by code and long press

TEST_F(ButtonViews, EmulatePressingTwiceWithin100MsGivesOneTriggered) {
  // The test moves the clock itself, so the limits below can be checked to the millisecond.
  ManualTime time;
  auto button = textured(record({{"pressedY", 10}}));
  SignalLog log;
  log.listen(button->controller());
  log.listenTriggered(*button);

  button->emulatePressing();
  EXPECT_EQ(log.take(), (Signals{C::BUTTON_START_PRESSED}));
  EXPECT_EQ(button->y(), AT.y + 10);
  time.advance(60);
  button->emulatePressing();  // still running: ignored
  EXPECT_TRUE(log.take().empty());
  // 60 + 39 = 99 ms since the first call, one short of the end. Had the ignored call at 60 ms
  // restarted the wait, the end would come at 160 ms and the check after the next millisecond
  // would fail.
  time.advance(39);
  EXPECT_TRUE(log.take().empty());
  time.advance(1);
  // Here the press comes before the end, the reverse of a finger's release. Listeners that depend
  // on the order see a difference between the two.
  EXPECT_EQ(log.take(), (Signals{C::BUTTON_PRESSED, C::BUTTON_END_PRESSED}));
  EXPECT_EQ(log.triggeredData.size(), 1u);
  EXPECT_EQ(button->y(), AT.y);
  // The look and the state never changed.
  EXPECT_EQ(button->controller().viewMode(), C::ViewMode::Default);
  EXPECT_EQ(button->controller().buttonState(), C::State::Idle);
  EXPECT_EQ(button->buttonMC()->currentFrame(), 0);
  time.advance(500);
  EXPECT_TRUE(log.take().empty());

  button->emulatePressing();  // over: a new one runs
  time.advance(100);
  EXPECT_EQ(log.take(), (Signals{C::BUTTON_START_PRESSED, C::BUTTON_PRESSED, C::BUTTON_END_PRESSED}));
  EXPECT_EQ(log.triggeredData.size(), 2u);
  button->dispose();
}

TEST_F(ButtonViews, LongPressRepeatsEvery100MsAfterOneSecond) {
  ManualTime time;
  // Both kinds must keep the same rhythm, and the parameter is given as true for one and as 1 for
  // the other.
  for (const bool transparentButton : {false, true}) {
    SCOPED_TRACE(transparentButton ? "transparent" : "textured");
    // Holds the button after `b` goes out of scope, which also keeps the raw controller pointer
    // valid for the rest of the pass.
    std::shared_ptr<BaseButton> button;
    BaseButtonController* controller;
    if (transparentButton) {
      auto b = transparent(record({{"width", 100}, {"height", 60}, {"isLongPressedAsClick", true}}));
      controller = &b->controller();
      button = b;
    } else {
      auto b = textured(record({{"isLongPressedAsClick", 1}}));
      controller = &b->controller();
      button = b;
    }
    std::vector<std::uint64_t> pressedAt;
    controller->addEventListener(C::BUTTON_PRESSED, [&](engine::Event&) { pressedAt.push_back(time.now); });
    const std::uint64_t start = time.now;
    screen.began(AT);
    while (time.now - start < 1350) time.advance(50);  // one tick per 50 ms frame
    screen.ended(AT);
    // Another 500 ms with the finger up: a repeat that was not stopped by the release would add
    // entries to the list.
    for (int i = 0; i < 10; ++i) time.advance(50);
    // Repeats come at 1000, 1100, 1200 and 1300 ms. The last entry is the ordinary press of the
    // release at 1350 ms, so holding a button doesn't replace its final press.
    EXPECT_EQ(pressedAt, (std::vector<std::uint64_t>{start + 1000, start + 1100, start + 1200, start + 1300,
                                                     start + 1350}));
    button->dispose();
  }
}

TEST_F(ButtonViews, WithoutTheParameterAHeldPressSignalsOnlyAtRelease) {
  ManualTime time;
  auto button = textured();
  SignalLog log;
  log.listen(button->controller());
  screen.began(AT);
  // Without the parameter no timeout is set at all, so even 3000 ms of holding can't produce a
  // press.
  EXPECT_EQ(TimeProcessor::size(), 0u);
  time.advance(3000);
  screen.ended(AT);
  EXPECT_EQ(log.take(), (Signals{C::BUTTON_START_PRESSED, C::BUTTON_END_PRESSED, C::BUTTON_PRESSED}));
  button->dispose();
}

// ---- disposal

TEST_F(ButtonViews, DisposalDropsPendingTimeoutsAndFreesCleanly) {
  ManualTime time;
  // Declared outside the block because the listeners write to it and it is read after the buttons
  // are gone.
  int heard = 0;
  {
    auto emulated = textured();
    auto held = transparent(record({{"width", 100}, {"height", 60}, {"isLongPressedAsClick", true}}));
    for (BaseButtonController* c :
         {static_cast<BaseButtonController*>(&emulated->controller()), static_cast<BaseButtonController*>(&held->controller())})
      c->addEventListener(C::BUTTON_PRESSED, [&](engine::Event&) { ++heard; });
    emulated->emulatePressing();
    screen.began(AT);  // the transparent button lies on top: its long press is armed
    EXPECT_TRUE(held->activated());
    // One timeout ends the emulated press, the other waits for the long press. Both are pending,
    // so disposal really has something to cancel.
    EXPECT_EQ(TimeProcessor::size(), 2u);
    emulated->dispose();
    held->dispose();
    EXPECT_EQ(TimeProcessor::size(), 0u);
    EXPECT_EQ(emulated->numChildren(), 0);
    EXPECT_EQ(screen.stage->numChildren(), 0);
  }
  engine::DisposalQueue::flush();  // the buttons are freed now
  screen.ended(AT);
  // Far beyond both delays, 100 ms and 1000 ms. A timeout or touch listener that survived would
  // now act on a freed button or raise `heard`.
  time.advance(2000);
  EXPECT_EQ(heard, 0);
}

TEST_F(ButtonViews, ADisposedButtonHearsNoTouches) {
  auto button = textured();
  SignalLog log;
  log.listen(button->controller());
  // Keeps the clip alive beyond its button, so that the test can still send it an event after the
  // disposal.
  auto clip = std::static_pointer_cast<engine::DisplayObject>(button->buttonMC()->shared_from_this());
  button->dispose();
  button->dispose();
  engine::TouchEvent notice({});
  // Sent to the clip directly, which shows that the button's listener was taken off it. The tap
  // that follows checks the usual way through the stage.
  clip->dispatchEvent(notice);
  screen.tap(AT);
  EXPECT_TRUE(log.take().empty());
}

TEST_F(ButtonViews, AButtonTornDownByItsOwnTriggeredListener) {
  auto button = textured();
  int triggered = 0;
  button->addEventListener(engine::events::TRIGGERED, [&](engine::Event&) {
    ++triggered;
    // Runs while the button is still in the middle of sending its own event, so disposal must not
    // pull the object away from under the code that called the listener.
    button->dispose();
  });
  screen.tap(AT);
  // Gives up the test's own hold on the button, so the flush can free it if nothing else keeps it.
  button.reset();
  engine::DisposalQueue::flush();
  EXPECT_EQ(triggered, 1);
  EXPECT_EQ(screen.stage->numChildren(), 0);
}
