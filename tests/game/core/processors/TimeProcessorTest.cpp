/*
 * Runs delayed callbacks against a clock that the tests move by hand, so expiry is checked to the
 * millisecond without real waiting. The fixture gives TimeProcessor a function that reads its
 * `clock` field; `advance` moves that field and then runs a single tick, and due callbacks fire
 * inside the tick. Most callbacks append to the fixture's log, so comparing the log checks both
 * which entries fired and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/DisposalQueue.h"
#include "engine/display/Quad.h"
#include "game/core/processors/TimeProcessor.h"
#include "tests/game/GameTestSupport.h"

using namespace game;

namespace {

// Writes to a log it does not own. Two methods on separate instances give callbacks that differ by
// object, by method or by both.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void fire() { log->push_back(name); }
  // A null parameter is logged as "()", which tells a call without a value from one with a value,
  // such as "(3)".
  void fireWith(const Value& p) { log->push_back(name + (p.isNull() ? "()" : "(" + p.toString() + ")")); }
};

struct Timeouts : ::testing::Test {
  std::uint64_t clock = 1000;
  std::vector<std::string> log;
  void SetUp() override {
    support::resetAllServices();
    // The lambda reads the field at each call, so a test can also change `clock` directly to let
    // time pass without a tick.
    TimeProcessor::setClock([this] { return clock; });
    TimeProcessor::init();
  }
  void TearDown() override { support::resetAllServices(); }
  // However large the step, only one tick runs, so entries with different due times can fire in
  // the same walk.
  void advance(std::uint64_t ms) {
    clock += ms;
    TimeProcessor::tick();
  }
};

}  // namespace

TEST_F(Timeouts, FireOnTheFirstTickAtOrAfterTheirTimeNewestFirst) {
  Listener a{&log, "a"}, b{&log, "b"};
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 100);
  TimeProcessor::setFreezableTimeout(&b, &Listener::fire, 60);
  EXPECT_TRUE(log.empty());  // never from inside the call
  advance(59);
  EXPECT_TRUE(log.empty());
  // 59 + 41 = 100 ms: `a` is due exactly now and `b` has been due for 40 ms.
  advance(41);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));  // both due: latest scheduled first
  advance(1000);
  EXPECT_EQ(log.size(), 2u);

  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 0);  // a timeout of 0 waits for the next tick
  EXPECT_TRUE(log.size() == 2u);
  advance(0);
  EXPECT_EQ(log.back(), "a");
}

TEST_F(Timeouts, TimeInTheBackgroundDoesNotCount) {
  Listener a{&log, "a"}, b{&log, "b"};
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 5000);
  advance(2000);
  TimeProcessor::stop();
  TimeProcessor::setFreezableTimeout(&b, &Listener::fire, 1000);  // scheduled while away
  advance(60000);
  EXPECT_TRUE(log.empty());
  TimeProcessor::start();
  advance(999);
  EXPECT_TRUE(log.empty());
  advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));  // its full time after coming back
  // `a` used 2000 of its 5000 ms before the stop. Since the start, 999 + 1 + 1999 = 2999 ms have
  // passed, one short of the remaining 3000.
  advance(1999);
  EXPECT_EQ(log.size(), 1u);
  advance(1);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));  // 3000 ms after coming back
}

TEST_F(Timeouts, AnEntryOverdueAtStopFiresAtTheFirstTickAfterStart) {
  Listener a{&log, "a"};
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 10);
  clock += 500;  // no tick ran: the entry is 490 ms overdue
  TimeProcessor::stop();
  clock += 100000;
  TimeProcessor::start();
  advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
}

TEST_F(Timeouts, DropRemovesTheOldestEntryOfThatVeryCallback) {
  Listener a{&log, "a"}, other{&log, "other"};
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 300);
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 100);
  TimeProcessor::setFreezableTimeout(&other, &Listener::fire, 100);  // same method, other object
  TimeProcessor::setFreezableTimeout(&a, &Listener::fireWith, 100);  // same object, other method
  TimeProcessor::dropFreezableTimeout(&a, &Listener::fire);          // the 300 ms one goes
  TimeProcessor::dropFreezableTimeout(&a, &Listener::fireWith);
  advance(300);
  // `other` was scheduled after the remaining `a` entry, so it fires first.
  EXPECT_EQ(log, (std::vector<std::string>{"other", "a"}));

  log.clear();
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 10);
  TimeProcessor::setFreezableTimeout(&a, &Listener::fire, 20);
  TimeProcessor::dropAllFreezableTimeouts(&a, &Listener::fire);
  TimeProcessor::dropFreezableTimeout(&other, &Listener::fire);  // nothing pending: nothing happens
  advance(100);
  EXPECT_TRUE(log.empty());
}

TEST_F(Timeouts, ParamsArePassedOnlyWhenTruthy) {
  Listener a{&log, "a"};
  const Value params[] = {Value(0), Value(false), Value(""), Value(), Value("x"), Value(3)};
  // Same callback and same delay six times: the entries add up instead of replacing one another.
  for (const Value& p : params) TimeProcessor::setFreezableTimeout(&a, &Listener::fireWith, 1, p);
  advance(1);
  // Newest first, so the array comes out reversed: 3, "x", then null, "", false and 0, the last
  // four all arriving as null.
  EXPECT_EQ(log, (std::vector<std::string>{"a(3)", "a(x)", "a()", "a()", "a()", "a()"}));
}

TEST_F(Timeouts, CallbacksMayScheduleAndDropDuringTheWalk) {
  struct Chain {
    std::vector<std::string>* log;
    void first() {
      log->push_back("first");
      TimeProcessor::setFreezableTimeout(this, &Chain::later, 0);
      TimeProcessor::dropFreezableTimeout(this, &Chain::second);
    }
    void second() { log->push_back("second"); }
    void later() { log->push_back("later"); }
  } chain{&log};
  // Must be scheduled before `first`: the other way round, `second` would have fired before
  // `first` could drop it.
  TimeProcessor::setFreezableTimeout(&chain, &Chain::second, 5);
  TimeProcessor::setFreezableTimeout(&chain, &Chain::first, 5);
  // The walk goes from the newest entry down: first drops second, which sits below it, so
  // the entry it appends slides into the walk and fires in the same tick.
  advance(5);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "later"}));

  // Without a removal below it, an appended entry waits for the next tick.
  log.clear();
  struct Appender {
    std::vector<std::string>* log;
    void fire() {
      log->push_back("fire");
      TimeProcessor::setFreezableTimeout(this, &Appender::next, 0);
    }
    void next() { log->push_back("next"); }
  } appender{&log};
  TimeProcessor::setFreezableTimeout(&appender, &Appender::fire, 0);
  advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"fire"}));
  // The clock has not moved; the second tick alone lets `next` fire.
  advance(0);
  EXPECT_EQ(log, (std::vector<std::string>{"fire", "next"}));
}

TEST_F(Timeouts, ADisposedOwnerIsNeverCalledBack) {
  struct Owner : engine::Quad {
    Owner() : Quad(1, 1) {}
    int calls = 0;
    void fire() { ++calls; }
  };
  auto owner = std::make_shared<Owner>();
  TimeProcessor::setFreezableTimeout(owner.get(), &Owner::fire, 10);
  // The shared pointer keeps the object alive after disposal, so its counter can still be read,
  // and disposal alone must silence the callback.
  owner->dispose();
  advance(10);
  EXPECT_EQ(owner->calls, 0);
  // The entry is gone as well, not just skipped.
  EXPECT_EQ(TimeProcessor::size(), 0u);
  engine::DisposalQueue::flush();
}
