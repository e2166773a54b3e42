// One frame scenario compiled from its steps into flat lists (positions, delays, events, the
// loop) and advanced position by position: the sequence, then the loop or the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/assets/Scenario.h"
#include "tests/game/AnimationTestSupport.h"
#include "tests/support/TraceCapture.h"

using namespace game;
using game::animtest::range;
using nlohmann::json;
using pellowin::testing::TraceCapture;

TEST(ScenarioCompile, StepsCompileAsWritten) {
  struct Case {
    const char* what;
    json steps;
    std::vector<int> sequence, delays;
    std::vector<std::string> events;
    std::vector<int> loop;
    int loopDelay;
  };
  // A delay stands on the first position of a block and an event on the last, with 0 and an empty
  // text elsewhere. A repeated single is one block: frame 2 three times with delay 2 gives delays
  // 2, 0, 0. A repeated sequence makes one block per repetition: frames 1 to 2 twice with delay 3
  // give 3, 0, 3, 0. Both ends of a range count, so 10 down to 0 takes 11 positions. Loop frames
  // go to a list of their own.
  const std::vector<Case> cases = {
      {"single, repeat \"0\"", json::parse(R"([{"type":"single","frame":"4","repeat":"0"}])"), {4}, {0}, {""}, {}, 0},
      {"single, no repeat", json::parse(R"([{"type":"single","frame":4}])"), {4}, {0}, {""}, {}, 0},
      {"single, repeat 3, delay and event",
       json::parse(R"([{"type":"single","frame":"2","repeat":"3","delayBetweenFrames":"2","eventOnComplete":"e"}])"),
       {2, 2, 2}, {2, 0, 0}, {"", "", "e"}, {}, 0},
      {"sequence downwards", json::parse(R"([{"type":"sequence","frameFrom":"10","frameTo":"0"}])"), range(10, 0),
       std::vector<int>(11, 0), std::vector<std::string>(11, ""), {}, 0},
      {"sequence repeated: one block per repetition",
       json::parse(R"([{"type":"sequence","frameFrom":1,"frameTo":2,"repeat":2,"delayBetweenFrames":3,"eventOnComplete":"done"}])"),
       {1, 2, 1, 2}, {3, 0, 3, 0}, {"", "done", "", "done"}, {}, 0},
      {"the later loop wins, its event unused",
       json::parse(R"([{"type":"loop","frameFrom":0,"frameTo":3},{"type":"loop","frameFrom":"7","frameTo":"5","delayBetweenFrames":4,"eventOnComplete":"x"}])"),
       {}, {}, {}, {7, 6, 5}, 4},
      {"other types are skipped",
       json::parse(R"([{"type":"jump","frame":1},{"type":"single","frame":9},{"frame":3}])"), {9}, {0}, {""}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s(json{{"name", "s"}, {"steps", c.steps}}, ScenarioParams{});
    EXPECT_EQ(s.sequence(), c.sequence);
    EXPECT_EQ(s.sequenceDelays(), c.delays);
    EXPECT_EQ(s.sequenceEvents(), c.events);
    EXPECT_EQ(s.loop(), c.loop);
    EXPECT_EQ(s.loopDelay(), c.loopDelay);
  }
}

TEST(ScenarioCompile, DefaultDelayTotalLoopAndRunawayRepeats) {
  Scenario withDefault(json::parse(R"({"steps":[{"type":"sequence","frameFrom":0,"frameTo":1},
                                      {"type":"single","frame":5,"delayBetweenFrames":2}]})"),
                       ScenarioParams{7});
  // The sequence has no delay of its own and takes the default 7 on its first position; the
  // single's own 2 wins over the default.
  EXPECT_EQ(withDefault.sequenceDelays(), (std::vector<int>{7, 0, 2}));
  // The number 1 and the text "1" both switch the total loop on; the values 2 and "yes" do not.
  for (const auto& [value, expected] : std::vector<std::pair<json, bool>>{{"1", true}, {1, true}, {2, false}, {"yes", false}}) {
    Scenario s(json{{"isTotalLoop", value}, {"steps", json::array()}}, ScenarioParams{});
    EXPECT_EQ(s.isTotalLoop(), expected) << value.dump();
  }
  TraceCapture traces;
  Scenario runaway(json::parse(R"({"name":"big","steps":[{"type":"single","frame":0,"repeat":"2000000000"},
                                                        {"type":"loop","frameFrom":0,"frameTo":"2000000000"}]})"),
                   ScenarioParams{});
  // The two oversized steps end differently: the repeated single adds nothing at all, while the
  // loop is cut to MAX_POSITIONS. Each leaves one trace with the scenario's name, hence the count
  // of 2.
  EXPECT_TRUE(runaway.sequence().empty());
  EXPECT_EQ(runaway.loop().size(), Scenario::MAX_POSITIONS);
  EXPECT_EQ(traces.count("\"big\""), 2);
}

TEST(ScenarioAdvance, SequenceThenLoopWithDelaysAndEvents) {
  Scenario s(json::parse(R"({"steps":[{"type":"single","frame":3,"eventOnComplete":"first"},
                                      {"type":"sequence","frameFrom":4,"frameTo":5,"delayBetweenFrames":2,"eventOnComplete":"end"},
                                      {"type":"loop","frameFrom":8,"frameTo":9,"delayBetweenFrames":5}]})"),
             ScenarioParams{});
  std::vector<std::string> log;
  // The listeners read the scenario while the event is being raised, so the new delay or event
  // name must be in place before the dispatch.
  s.addEventListener(Scenario::SPEED_CHANGED, [&](engine::Event&) { log.push_back("speed " + std::to_string(s.delayBetweenFrames())); });
  s.addEventListener(Scenario::SCENARIO_EVENT, [&](engine::Event&) { log.push_back("event " + s.scenarioEvent()); });
  s.setupScenario();
  EXPECT_EQ(s.currentState(), "seq");
  EXPECT_EQ(s.currentFrame(), -1);
  EXPECT_EQ(s.getFirstFrame(), 3);
  s.setFrame(3);  // stands on the first position, which carries an event
  // The listeners were there before setupScenario, so this also shows that neither the setup nor
  // getFirstFrame raised anything.
  EXPECT_EQ(log, (std::vector<std::string>{"event first"}));
  log.clear();
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) frames.push_back(s.getNextFrame());
  // 4 and 5 finish the sequence, 8 and 9 run through the loop, and the fifth call wraps back to 8.
  EXPECT_EQ(frames, (std::vector<int>{4, 5, 8, 9, 8}));
  // The speed is raised as 2 at frame 4, the event at frame 5, and the speed as 5 on entering the
  // loop at frame 8. The wrap back to 8 adds no line, as the delay stays the same.
  EXPECT_EQ(log, (std::vector<std::string>{"speed 2", "event end", "speed 5"}));
  EXPECT_EQ(s.currentState(), "loop");
}

TEST(ScenarioAdvance, EndsOrStartsOverWithTotalLoop) {
  const json steps = json::parse(R"([{"type":"sequence","frameFrom":0,"frameTo":1,"eventOnComplete":"e"}])");
  Scenario once(json{{"steps", steps}}, ScenarioParams{});
  once.setupScenario();
  once.setFrame(0);
  EXPECT_EQ(once.getNextFrame(), 1);
  EXPECT_EQ(once.getNextFrame(), -1);
  EXPECT_EQ(once.getNextFrame(), -1);  // an ended scenario stays ended

  // The same steps as above; only the flag differs, given here as text.
  Scenario total(json{{"steps", steps}, {"isTotalLoop", "1"}}, ScenarioParams{});
  int events = 0;
  total.addEventListener(Scenario::SCENARIO_EVENT, [&](engine::Event&) { ++events; });
  total.setupScenario();
  total.setFrame(0);
  std::vector<int> frames;
  for (int i = 0; i < 5; ++i) frames.push_back(total.getNextFrame());
  EXPECT_EQ(frames, (std::vector<int>{1, 0, 1, 0, 1}));
  // The event stands on frame 1, the last position, and the five calls reach it three times.
  EXPECT_EQ(events, 3);  // the wrap onto the first position raises nothing

  Scenario empty(json{{"steps", json::array()}}, ScenarioParams{});
  empty.setupScenario();
  EXPECT_EQ(empty.currentState(), "idle");
  // Without positions the first frame is still a usable 0, while an advance reports the end with
  // -1.
  EXPECT_EQ(empty.getFirstFrame(), 0);
  EXPECT_EQ(empty.getNextFrame(), -1);
}
