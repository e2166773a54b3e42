// The base animal scene on the real cat data and bundle: taps to requests, step starts and
// what counts, the help timer and its hint, the ability timer, the walk and the fun object.
#include <gtest/gtest.h>

#include <sstream>

#include "game/GameConst.h"
#include "game/assets/AnimalData.h"
#include "game/tools/MathMethods.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "tests/game/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

// A script of taps and expectations, one command a line:
//   tap T          the screen forwards zone type T
//   until K        frames until the step K starts
//   accepting      frames until the scene takes taps again
//   state S        the scene's state is S
//   queued S       the animal object's waiting request is S ("-": none)
//   starts A B     the step starts the host heard since the last "starts"
//   completed A B  the completed necessary actions ("-": none)
//   able 0|1, played 0|1, won 0|1, asleep 0|1
struct Script {
  const char* name;
  const char* animal;  // the base scene runs on this animal's data
  std::vector<std::string> lines;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

class BaseScene : public LocationFixture, public ::testing::WithParamInterface<Script> {
 protected:
  void runScript(const Script& script) {
    std::size_t seen = 0;
    for (const std::string& line : script.lines) {
      SCOPED_TRACE(line);
      const std::vector<std::string> w = words(line);
      const std::string& op = w.at(0);
      const std::string arg = w.size() > 1 ? w[1] : "";
      const std::vector<std::string> rest(w.begin() + 1, w.end());
      if (op == "tap") {
        tap(arg);
      } else if (op == "until") {
        ASSERT_TRUE(runUntilStep(arg)) << "the step never started";
      } else if (op == "accepting") {
        ASSERT_TRUE(runUntilAccepting());
      } else if (op == "state") {
        EXPECT_EQ(location->state(), arg);
      } else if (op == "queued") {
        EXPECT_EQ(location->animalAnimation()->nextScenarioName(), arg == "-" ? "" : arg);
      } else if (op == "starts") {
        Log starts;
        for (; seen < log.size(); ++seen)
          if (log[seen][0] == '+') starts.push_back(log[seen].substr(1));
        EXPECT_EQ(starts, rest);
      } else if (op == "completed") {
        EXPECT_EQ(location->completedActions(), arg == "-" ? Log{} : rest);
      } else if (op == "able") {
        EXPECT_EQ(location->isAbilityToWalk(), arg == "1");
      } else if (op == "played") {
        EXPECT_EQ(location->isAbilityToWalkPlayed(), arg == "1");
      } else if (op == "won") {
        EXPECT_EQ(location->isWon(), arg == "1");
      } else if (op == "asleep") {
        EXPECT_EQ(location->isSleepingState(), arg == "1");
      } else {
        FAIL() << "unknown command";
      }
      if (HasFatalFailure()) return;
    }
  }
};

// The cat's data: "sleep" = sleep, sleep2; every reaction returns to "sleep" or "idle"; idle
// has six clips; "abilityToWalk" returns to idle; "walk" loops.
const std::vector<std::string> WAKE_TO_IDLE = {"tap wake", "until wakeUp", "until idle"};

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace

TEST_P(BaseScene, TapSequences) {
  ASSERT_TRUE(openBase(GetParam().animal));
  runScript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cat, BaseScene,
    ::testing::Values(
        Script{"LoadsAsleep", "cat", {"starts sleep funDefault", "state sleep", "asleep 1", "completed -", "won 0"}},
        Script{"ALaterRequestReplacesSleepTap",
               "cat",
               {"tap animal", "state sleepTap", "queued sleepTap", "tap wake", "state wakeUp", "queued wakeUp",
                "asleep 0", "until wakeUp", "starts sleep funDefault wakeUp", "completed wakeUp"}},
        Script{"SleepTapKeepsTapsAcceptedWhileItPlays",
               "cat",
               {"tap animal", "until sleepTap", "state sleepTap", "tap food", "queued foodTap", "until foodTap",
                "starts sleep funDefault sleepTap foodTap"}},
        Script{"TapsAreRefusedAfterTheWakeTapUntilAnIdleStep",
               "cat",
               {"tap wake", "tap food", "tap care", "tap animal", "queued wakeUp", "until wakeUp", "tap food",
                "queued -", "until idle", "tap food", "state eating", "queued eating"}},
        Script{"ARefusedTapWhileAReactionWaits",
               "cat",
               concat({WAKE_TO_IDLE,
                       {"tap food", "tap secondFood", "tap care", "queued eating", "until eating", "tap secondFood",
                        "queued -", "state eating"}})},
        Script{"ANecessaryActionCountsAtItsStepStartOnce",
               "cat",
               concat({WAKE_TO_IDLE,
                       {"tap food", "completed wakeUp", "until eating", "completed wakeUp eating", "accepting",
                        "tap food", "until eating", "accepting", "tap care", "until care",
                        "completed wakeUp eating care", "able 0"}})},
        Script{"AnAsleepFoodTapIsNoMeal",
               "cat",
               {"tap food", "until foodTap", "tap secondFood", "queued -", "accepting", "state sleep", "tap care",
                "until careTap", "completed -", "asleep 1"}},
        Script{"TheWalkWaitsForTheAbilityStep",
               "cat",
               concat({WAKE_TO_IDLE,
                       {"tap walk", "queued -", "tap food", "until eating", "accepting", "tap secondFood",
                        "until secondEating", "accepting", "tap care", "until care", "able 1", "played 0",
                        "accepting", "tap walk", "state idle", "queued -", "until abilityToWalk", "played 1",
                        "accepting", "tap walk", "state walk", "queued walk", "tap walk", "tap food",
                        "queued walk", "won 0", "until walk", "won 1"}})}),
    [](const auto& info) { return std::string(info.param.name); });

