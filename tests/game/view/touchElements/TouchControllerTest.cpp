// The touch registry: records per registered object, single-finger gestures only, every
// record hearing the end of a touch, the touch lock, and the layer that feeds it.
#include <gtest/gtest.h>

#include "TouchTestSupport.h"
#include "game/GameGlobs.h"
#include "game/view/touchElements/ITouchableObject.h"
#include "game/view/touchElements/TouchController.h"
#include "game/view/touchElements/TouchLayer.h"

using namespace game;
using namespace game::touchtest;
using engine::Point;

namespace {

// A touchable rectangle with no display object behind it, so that the registry can be driven
// without a stage. It asks for updates unless a test passes other parameters.
class Box : public ITouchableObject {
 public:
  Box(float x, float y, float w, float h, Value params = record({{"isTouchUpdateAlways", true}}))
      : m_x(x), m_y(y), m_w(w), m_h(h), m_params(std::move(params)) {}
  Value touchParams() const override { return m_params; }
  float x() const override { return m_x; }
  float y() const override { return m_y; }
  float height() const override { return m_h; }
  float width() const override { return m_w; }

 private:
  float m_x, m_y, m_w, m_h;
  // A copied Value that holds an object still refers to the same object: tests change their params
  // after handing them over and expect the change to be seen.
  Value m_params;
};

// Keeps a copy of the record, because the registry clears the positions once the end was heard.
// The address is only compared, to tell whether two notices came from one record object.
struct Heard {
  std::string who;
  TouchRecord record;
  const TouchRecord* address;
};

class TouchRegistry : public TouchFixture {
 protected:
  TouchCallback listener(const std::string& who) {
    return [this, who](const TouchRecord& r) { heard.push_back({who, r, &r}); };
  }
  static std::vector<engine::Touch> one(engine::TouchPhase phase, Point at, int id = 1) {
    engine::Touch t;
    t.id = id;
    t.phase = phase;
    t.global = at;
    return {t};
  }
  static void send(engine::TouchPhase phase, Point at) { TouchController::setTouchPhase(one(phase, at)); }
  // Flattens the log to texts such as "b began", so that one comparison checks who heard what and
  // in which order.
  std::vector<std::string> phases() const {
    std::vector<std::string> out;
    for (const Heard& h : heard) out.push_back(h.who + " " + h.record.touchPhase);
    return out;
  }
  std::vector<Heard> heard;
};

// A layer as the language list uses it, on a drawing area 1440 x 1080 at scale 1: its parent
// stands at (marginLeft, marginTop) = (-240, 0).
class TouchRegistryWithLayer : public TouchRegistry {
 protected:
  void SetUp() override {
    TouchRegistry::SetUp();
    GameGlobs::setContainerWidth(1440);
    GameGlobs::setContainerHeight(1080);
    parent = std::make_shared<engine::Container>();
    // The layer has to undo this offset of (-240, 0) to cover the drawing area from 0; the first
    // test checks its bounds in stage coordinates.
    parent->setPosition(static_cast<float>(GameGlobs::marginLeft()), static_cast<float>(GameGlobs::marginTop()));
    screen.stage->addChild(parent);
    layer = std::make_shared<TouchLayer>(params);
    parent->addChild(layer);
    // Registration is a step of its own: the layer feeds touches to the registry, and the registry
    // calls the listener.
    TouchController::registerTouchedObject(layer.get(), listener("layer"));
  }
  void TearDown() override {
    layer->dispose();
    TouchRegistry::TearDown();
  }
  Value params = record({{"isTouchUpdateAlways", true}, {"pivotX", 0}, {"pivotY", 0}, {"action", "touchedEvent"}});
  TouchStage screen{1440, 1080};
  std::shared_ptr<engine::Container> parent;
  std::shared_ptr<TouchLayer> layer;
};

}  // namespace

TEST_F(TouchRegistryWithLayer, LayerCoversTheDrawingAreaAndReportsAGesture) {
  const engine::Rect covered = layer->quad()->bounds(screen.stage.get());
  EXPECT_EQ(covered, (engine::Rect{0, 0, 1440, 1080}));
  EXPECT_EQ(layer->quad()->alpha(), 0.0f);

  screen.began({1439, 1079});  // the far corner of the drawing area still hits
  screen.moved({700, 500});
  screen.ended({650, 480});
  ASSERT_EQ(phases(), (std::vector<std::string>{"layer began", "layer moved", "layer ended"}));
  EXPECT_EQ(heard[0].record.startPos, (Point{1439, 1079}));
  EXPECT_EQ(heard[1].record.currentPos, (Point{700, 500}));
  EXPECT_EQ(heard[2].record.startPos, (Point{1439, 1079}));
  EXPECT_EQ(heard[2].record.endPos, (Point{650, 480}));
  EXPECT_EQ(heard[2].record.action.toString(), "touchedEvent");
  EXPECT_FALSE(heard[2].record.isMultiTouch);
  EXPECT_EQ(heard[2].record.touchObject, layer.get());
  // One record object for the whole touch; the next touch gets a new one.
  EXPECT_EQ(heard[0].address, heard[2].address);
  auto first = TouchController::recordOf(layer.get());
  screen.began({10, 10});
  EXPECT_NE(TouchController::recordOf(layer.get()), first);
}

TEST_F(TouchRegistryWithLayer, WithoutUpdatesTheCallbackHearsOnlyTheEnd) {
  params.set("isTouchUpdateAlways", false);  // read anew at the next touch-down
  screen.began({10, 10});
  screen.moved({20, 10});
  screen.ended({30, 10});
  ASSERT_EQ(phases(), (std::vector<std::string>{"layer ended"}));
  // The start is recorded although its notice was held back.
  EXPECT_EQ(heard[0].record.startPos, (Point{10, 10}));
  // A move that isn't delivered isn't recorded either.
  EXPECT_FALSE(heard[0].record.currentPos);
  EXPECT_EQ(heard[0].record.endPos, (Point{30, 10}));
}

TEST_F(TouchRegistryWithLayer, ASecondFingerSilencesBothUntilOneIsLeft) {
  screen.began({100, 100}, 1);
  screen.began({300, 300}, 2);  // two touches: nothing
  screen.moved({110, 100}, 1);
  screen.ended({110, 100}, 1);  // the first finger's end is not delivered either
  EXPECT_EQ(phases(), (std::vector<std::string>{"layer began"}));
  // One finger is left, so notices flow again. No new touch-down replaced the record, which is why
  // the start stays (100, 100) while the later positions are the second finger's.
  screen.moved({320, 300}, 2);
  screen.ended({330, 300}, 2);
  ASSERT_EQ(phases(), (std::vector<std::string>{"layer began", "layer moved", "layer ended"}));
  EXPECT_EQ(heard[1].record.startPos, (Point{100, 100}));  // still the first finger's
  EXPECT_EQ(heard[1].record.currentPos, (Point{320, 300}));
  EXPECT_EQ(heard[2].record.endPos, (Point{330, 300}));
}

TEST_F(TouchRegistryWithLayer, ATwoFingerStartCarriesNoStartOfAnEarlierTouch) {
  // Puts an earlier start of (50, 50) into the record, which must not turn up below.
  screen.tap({50, 50});
  heard.clear();
  screen.touches.began(1, {100, 100});
  screen.touches.began(2, {300, 300});
  screen.touches.flush();  // both fingers in one notice: ignored
  // The other finger is still down, so this end arrives as one of two touches and is ignored.
  screen.ended({100, 100}, 1);
  // The first notice with a single touch. Finding no start, the record takes this position as one.
  screen.moved({320, 300}, 2);
  screen.ended({330, 300}, 2);
  ASSERT_EQ(phases(), (std::vector<std::string>{"layer moved", "layer ended"}));
  EXPECT_EQ(heard[0].record.startPos, (Point{320, 300}));  // its own first position, not (50, 50)
  EXPECT_EQ(heard[1].record.startPos, (Point{320, 300}));
  const auto after = TouchController::recordOf(layer.get());
  EXPECT_FALSE(after->startPos || after->currentPos || after->endPos);  // cleared once the end was heard
}

TEST_F(TouchRegistryWithLayer, ATouchBegunUnderTheLockDeliversOnlyItsEnd) {
  screen.tap({50, 50});
  heard.clear();
  GameGlobs::setIsAllTouchEventsDisabled(true);
  screen.began({100, 100});
  screen.moved({120, 100});
  GameGlobs::setIsAllTouchEventsDisabled(false);
  // The lock hid the touch-down, so the end has no start to tell. Unlike a move, an end doesn't
  // fill in its own position as the start.
  screen.ended({140, 100});
  ASSERT_EQ(phases(), (std::vector<std::string>{"layer ended"}));
  EXPECT_FALSE(heard[0].record.startPos);
  EXPECT_EQ(heard[0].record.endPos, (Point{140, 100}));

  GameGlobs::setIsAllTouchEventsDisabled(true);
  screen.tap({10, 10});
  EXPECT_EQ(heard.size(), 1u);  // nothing at all under the lock
}

TEST_F(TouchRegistryWithLayer, ADisposedLayerFeedsNothing) {
  // Disposing cuts the feed from the stage but leaves the registration: a notice sent by hand
  // still reaches the listener, a tap on the screen doesn't.
  layer->dispose();
  EXPECT_EQ(layer->numChildren(), 0);
  TouchController::setTouchPhase(one(engine::TouchPhase::Ended, {10, 10}));  // the registry itself still answers
  EXPECT_EQ(heard.size(), 1u);
  heard.clear();
  screen.tap({10, 10});
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchRegistry, EveryRecordHearsTheEndOfATouchThatBeganOutsideAll) {
  Box a(0, 0, 100, 100), b(200, 0, 100, 100);
  TouchController::registerTouchedObject(&a, listener("a"));
  TouchController::registerTouchedObject(&b, listener("b"));
  // In the gap between the boxes, which cover x from 0 to 100 and from 200 to 300. No record is
  // begun, so the move has no one to go to.
  send(engine::TouchPhase::Began, {150, 50});
  send(engine::TouchPhase::Moved, {160, 50});
  EXPECT_TRUE(heard.empty());
  // An end isn't hit-tested: it lies inside a, and b hears it as well.
  send(engine::TouchPhase::Ended, {50, 50});
  ASSERT_EQ(phases(), (std::vector<std::string>{"a ended", "b ended"}));
  for (const Heard& h : heard) {
    EXPECT_FALSE(h.record.startPos);
    EXPECT_EQ(h.record.endPos, (Point{50, 50}));
  }
}

TEST_F(TouchRegistry, ATouchOnOneObjectEndsForBoth) {
  Box a(0, 0, 100, 100), b(200, 0, 100, 100);
  TouchController::registerTouchedObject(&a, listener("a"));
  TouchController::registerTouchedObject(&b, listener("b"));
  send(engine::TouchPhase::Began, {250, 50});
  send(engine::TouchPhase::Moved, {260, 50});
  // The end goes round in order of registration, so a comes first though the touch was on b. Its
  // record has no start, since nothing began there.
  send(engine::TouchPhase::Ended, {260, 50});
  EXPECT_EQ(phases(), (std::vector<std::string>{"b began", "b moved", "a ended", "b ended"}));
  EXPECT_FALSE(heard[2].record.startPos);
  EXPECT_EQ(heard[3].record.startPos, (Point{250, 50}));
}

TEST_F(TouchRegistry, OverlappingObjectsGoToTheFirstRegistered) {
  Box a(0, 0, 100, 100), b(0, 0, 100, 100);
  // b is registered first and takes both the touch-down and the moves. The zones of GameTouchLayer
  // settle an overlap the other way, for the later one.
  TouchController::registerTouchedObject(&b, listener("b"));
  TouchController::registerTouchedObject(&a, listener("a"));
  send(engine::TouchPhase::Began, {50, 50});
  send(engine::TouchPhase::Moved, {60, 50});
  EXPECT_EQ(phases(), (std::vector<std::string>{"b began", "b moved"}));
}

TEST_F(TouchRegistry, HitRectangleIsHalfOpenAndShiftedByThePivot) {
  // The pivot is added to the position: x runs from 100 - 10 = 90 to 170, y from 50 + 5 = 55 to
  // 95. The left and top edges hit, the right and bottom ones miss.
  Box box(100, 50, 80, 40, record({{"isTouchUpdateAlways", true}, {"pivotX", -10}, {"pivotY", 5}}));
  TouchController::registerTouchedObject(&box, listener("box"));
  const struct {
    Point at;
    bool hit;
  } cases[] = {{{90, 55}, true},      {{169.9f, 94.9f}, true}, {{170, 60}, false},
               {{100, 95}, false},    {{89.9f, 60}, false},    {{100, 54.9f}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    heard.clear();
    send(engine::TouchPhase::Began, c.at);
    EXPECT_EQ(heard.size(), c.hit ? 1u : 0u);
  }
}

TEST_F(TouchRegistry, RegistrationKeepsOneRecordPerObject) {
  Box a(0, 0, 10, 10);
  TouchController::registerTouchedObject(nullptr, listener("none"));
  TouchController::registerTouchedObject(&a, listener("first"));
  TouchController::registerTouchedObject(&a, listener("second"));  // already registered: kept as it was
  EXPECT_TRUE(TouchController::isTouchedObjectRegistered(&a));
  // An end reaches each record with a callback wherever it lies, which makes it a handy probe of
  // what is registered.
  send(engine::TouchPhase::Ended, {5, 5});
  EXPECT_EQ(phases(), (std::vector<std::string>{"first ended"}));
  TouchController::deleteTouchedObject(&a);
  EXPECT_FALSE(TouchController::isTouchedObjectRegistered(&a));
  TouchController::deleteTouchedObject(&a);  // nothing left: no harm
  {
    // Its destructor at the closing brace must take it out of the registry, which would otherwise
    // hold a dangling pointer.
    Box gone(0, 0, 10, 10);
    TouchController::registerTouchedObject(&gone, listener("gone"));
    TouchController::registerTouchedObject(&a);  // no callback
  }
  // The destroyed object left the registry; the one without callback hears nothing.
  heard.clear();
  send(engine::TouchPhase::Ended, {5, 5});
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(TouchController::isTouchedObjectRegistered(&a));
  TouchController::deleteAllTouchedObjects();
  EXPECT_FALSE(TouchController::isTouchedObjectRegistered(&a));
}

TEST_F(TouchRegistry, IgnoresEmptyListsManyFingersAndStandingTouches) {
  Box a(0, 0, 100, 100);
  TouchController::registerTouchedObject(&a, listener("a"));
  TouchController::setTouchPhase({});
  TouchController::setTouchPhase(one(engine::TouchPhase::Stationary, {5, 5}));
  auto two = one(engine::TouchPhase::Ended, {5, 5});
  // Two ends in one list, both inside the box: with more than one touch even an end is ignored.
  two.push_back(one(engine::TouchPhase::Ended, {6, 6}, 2).front());
  TouchController::setTouchPhase(two);
  EXPECT_TRUE(heard.empty());
}

TEST_F(TouchRegistry, ParametersAreReadAnewAtEachTouchDown) {
  Value params = record({{"isTouchUpdateAlways", false}, {"action", "first"}});
  Box a(0, 0, 100, 100, params);
  TouchController::registerTouchedObject(&a, listener("a"));
  // Parameters are read at registration too, before any touch.
  EXPECT_EQ(TouchController::recordOf(&a)->action.toString(), "first");
  params.set("action", "second");
  // The number 1 counts as true here, just as the boolean does.
  params.set("isTouchUpdateAlways", 1);
  send(engine::TouchPhase::Began, {5, 5});
  EXPECT_EQ(phases(), (std::vector<std::string>{"a began"}));
  EXPECT_EQ(heard[0].record.action.toString(), "second");
}

TEST_F(TouchRegistry, ARecordDeletedByAnEarlierCallbackIsNotCalled) {
  Box a(0, 0, 10, 10), b(0, 0, 10, 10);
  TouchController::registerTouchedObject(&a, [&](const TouchRecord&) {
    heard.push_back({"a", {}, nullptr});
    // a was registered first and so is called first. It removes b in the middle of the same round,
    // so the round must not go on to call a record that is gone.
    TouchController::deleteTouchedObject(&b);
  });
  TouchController::registerTouchedObject(&b, listener("b"));
  send(engine::TouchPhase::Ended, {5, 5});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].who, "a");
}
