#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/core/controllers/LocationsDataController.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"
#include "tests/support/TraceCapture.h"

using namespace game;

namespace {
using AnimalGameScreenBrokenData = support::AnimalScreenFixture;
}

// Without usable data the cat's screen still shows its scene picture and back button, hands
// back to the overlay so it fades, ignores taps on the scene, and its back button leads out.
TEST_F(AnimalGameScreenBrokenData, TheScreenShowsItsBackdropAndLeadsOutByTheBackButton) {
  struct Case {
    const char* label;
    std::function<void(nlohmann::json&)> spoil;
  } cases[] = {
      {"a required list is missing", [](nlohmann::json& data) { data.erase("scenarios"); }},
      {"a zone's size is not a number", [](nlohmann::json& data) { data["touchObjects"][0]["width"] = "wide"; }},
      {"the data object is empty", [](nlohmann::json& data) { data = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    c.spoil(*GameGlobs::assets()->getObject("catData"));
    AnimalData::reset();  // the record is read again from the spoilt object
    LocationsDataController::saveLocationWined("cat");
    pellowin::testing::TraceCapture traces;

    ASSERT_NE(open("cat"), nullptr);  // the overlay faded
    EXPECT_TRUE(traces.contains("catData"));
    const auto& e = *screen()->shown();
    EXPECT_EQ(e.back->texture(), GameGlobs::assets()->getTexture("catScreenBG"));
    EXPECT_EQ(e.animalAnimation, nullptr);
    EXPECT_EQ(e.touchLayer, nullptr);
    EXPECT_EQ(screen()->numChildren(), 2);

    const std::uint64_t shown = now();
    game.tapDesign(1460, 300);  // where the wake zone would be
    game.runMs(1000);
    EXPECT_TRUE(playedSince(shown).empty());

    tapBack();
    EXPECT_EQ(screen()->shown(), nullptr);
    EXPECT_EQ(playedSince(shown), std::vector<std::string>{"click"});
    const auto open = LocationsDataController::locationStates().uncompletedLocations;
    EXPECT_NE(std::find(open.begin(), open.end(), "cat"), open.end());
    EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);
    ASSERT_TRUE(game.runUntilOverlayGone());
  }
}

// A data file that lacks a scenario its scene needs (a visitor's exit, the clock, the carrot,
// the bubble, a with-cat reaction, a cloud) is refused when the scene loads, with a trace that
// names it; the child sees the scene picture and leaves by the back button.
TEST_F(AnimalGameScreenBrokenData, AMissingScenarioIsTracedAtLoadAndTheChildCanLeave) {
  const std::pair<const char*, const char*> cases[] = {
      {"mouse", "abilityToWalkStop"}, {"fish", "clockFun"},       {"hamster", "funCarrotPlay"},
      {"frog", "funTap"},             {"dog", "idleTapWithCat"}, {"spider", "fourthFoodIdle"},
  };
  for (const auto& [animal, scenario] : cases) {
    SCOPED_TRACE(animal);
    if (animal != cases[0].first) {
      TearDown();
      SetUp();
    }
    const std::string dataName = std::string(animal) + "Data";
    nlohmann::json& scenarios = (*GameGlobs::assets()->getObject(dataName))["scenarios"];
    const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                    [&](const nlohmann::json& s) { return s["name"] == scenario; });
    ASSERT_NE(found, scenarios.end());
    scenarios.erase(found);
    AnimalData::reset();
    pellowin::testing::TraceCapture traces;

    ASSERT_NE(open(animal), nullptr);
    EXPECT_TRUE(traces.contains(dataName + ": no scenario \"" + scenario + "\""));
    EXPECT_EQ(screen()->shown()->animalAnimation, nullptr);
    ASSERT_TRUE(leave());
    EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);
  }
}

// A file that departs from its shipped form in ways play survives (an extra sound, a number
// where a text was, a timeline no step plays) gives the scene and its zones as before, without
// a word from the data.
TEST_F(AnimalGameScreenBrokenData, AFileOffItsShippedFormStillPlays) {
  nlohmann::json& data = *GameGlobs::assets()->getObject("catData");
  data["locationSounds"]["purr"] = "cat_purr";
  data["touchObjects"][0]["x"] = std::stoi(data["touchObjects"][0]["x"].get<std::string>());
  data["animationNames"]["yawn"] = "cat_yawn";
  AnimalData::reset();
  pellowin::testing::TraceCapture traces;

  ASSERT_NE(open("cat"), nullptr);
  EXPECT_EQ(traces.count("[ AnimalData ] : "), 0) << ::testing::PrintToString(traces.lines());
  const auto& e = *screen()->shown();
  ASSERT_NE(e.animalAnimation, nullptr);
  ASSERT_NE(e.touchLayer, nullptr);
  EXPECT_EQ(e.touchLayer->touchObjects().size(), data["touchObjects"].size());
  EXPECT_EQ(e.animalAnimation->state(), "sleep");
  ASSERT_TRUE(leave());
}
