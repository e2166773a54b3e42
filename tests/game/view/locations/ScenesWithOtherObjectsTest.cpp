// The scenes of the dog, fish, frog, hamster, mouse and spider: their necessary actions, and
// that no tap sequence leaves one refusing taps for good. Their data holds scenarios of other
// objects (a visiting cat, a stork, clouds) that the animal itself must never be sent to.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/assets/AnimalData.h"
#include "game/tools/MathMethods.h"
#include "tests/game/view/locations/LocationTestSupport.h"

using namespace game;
using namespace game::loctest;

namespace {

const char* const WITH_OTHER_OBJECTS[] = {"dog", "fish", "frog", "hamster", "mouse", "spider"};

struct Case {
  const char* animal;
  unsigned seed;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.animal << "/" << c.seed; }

std::vector<Case> cases() {
  std::vector<Case> out;
  for (const char* animal : WITH_OTHER_OBJECTS)
    for (unsigned seed = 1; seed <= 6; ++seed) out.push_back({animal, seed});
  return out;
}

class SceneWithOtherObjects : public LocationFixture, public ::testing::WithParamInterface<Case> {};

// The longest a scene may refuse taps while it plays reactions: a few clips of at most 3 s.
constexpr double LONGEST_REFUSAL = 12;

}  // namespace

TEST(ScenesWithOtherObjects, NecessaryActions) {
  struct Expected {
    const char* animal;
    Log actions;
  };
  const Expected expected[] = {{"dog", {"wakeUp", "eating", "secondEating"}},
                               {"fish", {"wakeUp", "eating", "idleTap", "secondIdleTap", "thirdIdleTap"}},
                               {"frog", {"wakeUp", "idleTap", "eating"}},
                               {"hamster", {"wakeUp", "eating", "secondEating", "care", "play", "thirdEating"}},
                               {"mouse", {"wakeUp", "eating", "secondEating"}},
                               {"spider", {"wakeUp", "eating", "secondEating", "thirdEating", "fourthEating"}}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.animal);
    AnimalLocationPtr scene = makeScene(e.animal, paramsFor(e.animal));
    for (const std::string& action : e.actions) EXPECT_TRUE(scene->isNecessaryAction(action)) << action;
    EXPECT_FALSE(scene->isNecessaryAction("care") && std::string(e.animal) != "hamster");
    EXPECT_FALSE(scene->isNecessaryAction("walk"));
  }
}

TEST_P(SceneWithOtherObjects, NoTapSequenceLeavesItRefusingTaps) {
  const Case& c = GetParam();
  std::mt19937 rng(c.seed);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  RandomSource::set([&] { return uniform(rng); });
  ASSERT_TRUE(open(c.animal));

  std::vector<std::string> types;
  for (const TouchZone& zone : AnimalData::of(std::string(c.animal) + "Data")->touchObjects) types.push_back(zone.type);
  types.push_back("walk");  // the child tries to leave more often than a zone list suggests

  double refusing = 0;
  const auto isOver = [&] { return finishedCalls > 0 || location->state() == "walk" || location->isWon(); };
  for (int taps = 0; taps < 150 && !isOver(); ++taps) {
    tap(types[static_cast<std::size_t>(uniform(rng) * static_cast<double>(types.size()))]);
    const double wait = uniform(rng) * 3;
    for (double t = 0; t < wait && !isOver(); t += FRAME) {
      time->frame(FRAME);
      refusing = location->acceptsTaps() ? 0 : refusing + FRAME;
      ASSERT_LT(refusing, LONGEST_REFUSAL) << "stuck in \"" << location->state() << "\" after " << taps << " taps";
    }
  }
  if (!isOver()) {
    EXPECT_TRUE(runUntil([&] { return location->acceptsTaps(); }, LONGEST_REFUSAL)) << location->state();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SceneWithOtherObjects, ::testing::ValuesIn(cases()), [](const auto& paramInfo) {
  return std::string(paramInfo.param.animal) + std::to_string(paramInfo.param.seed);
});
