/*
 * Checks that guarded runs a piece of work, turns whatever it throws into a trace line and returns
 * whether the work ran to its end. The context in front of the line is either plain text or a
 * function that builds it. TraceCapture and a replaced trace sink stand in for the normal output.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Guarded.h"
#include "tests/support/TraceCapture.h"

using namespace engine;
using pellowin::testing::TraceCapture;

TEST(Guarded, TracesEachKindOfThrowAsOneLineAndSaysWhetherTheWorkRanThrough) {
  struct Case {
    const char* label;
    std::function<void()> work;
    bool ranThrough;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"no throw", [] {}, true, {}},
      {"std::exception", [] { throw std::runtime_error("disk gone"); }, false, {"[ Job ] : threw: disk gone"}},
      {"std::bad_alloc", [] { throw std::bad_alloc(); }, false, {"[ Job ] : threw: std::bad_alloc"}},
      {"not an exception", [] { throw 42; }, false, {"[ Job ] : threw"}},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so lines from an earlier case cannot satisfy a later one.
    TraceCapture traces;
    EXPECT_EQ(guarded("[ Job ] : threw", c.work), c.ranThrough) << c.label;
    EXPECT_EQ(traces.lines(), c.lines) << c.label;
  }
}

TEST(Guarded, BuildsAContextFunctionOnlyAfterAThrow) {
  TraceCapture traces;
  int built = 0;
  auto context = [&built] {
    ++built;
    return std::string("[ Events ] : listener of \"tap\" threw");
  };
  EXPECT_TRUE(guarded(context, [] {}));
  EXPECT_EQ(built, 0);
  // The built context is followed by ": " and the exception's own text, as with a plain string.
  EXPECT_FALSE(guarded(context, [] { throw std::logic_error("no target"); }));
  EXPECT_EQ(built, 1);
  EXPECT_EQ(traces.lines(), std::vector<std::string>{"[ Events ] : listener of \"tap\" threw: no target"});
}

// The guard sits where nothing may escape: a context that fails to build, or a trace sink that
// throws, loses the line and nothing more.
TEST(Guarded, NothingEscapesWhenTracingItselfThrows) {
  // This fails while "first" is already being handled, so a second exception arises inside the
  // guard's own handling.
  const auto throwingContext = []() -> std::string { throw std::bad_alloc(); };
  EXPECT_FALSE(guarded(throwingContext, [] { throw std::runtime_error("first"); }));

  const TraceSink previous = setTraceSink([](std::string_view) { throw std::runtime_error("sink broke"); });
  EXPECT_FALSE(guarded("[ Job ] : threw", [] { throw std::runtime_error("second"); }));
  // The sink is shared by the whole process; left in place, the throwing one would reach later
  // tests.
  setTraceSink(previous);
}
