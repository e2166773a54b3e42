// A child's play-through of the real game, headless: from PLAY through the intro movie to the
// choice of animals, then each of the animals whose scenes are complete played to its
// walk by following the hints, as a child follows the sparkles: asleep the wake spot, awake the
// spot of an action not done yet (now and then the animal itself), once the animal may walk
// the walk spot. Every tap is a real
// touch at a design point of the data files. Back on the choice screen those are awake, and
// the progress file is still the default list (completions live in memory only).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalData.h"
#include "game/configs/AnimalTable.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/locations/ChoiceAnimalsLocation.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "tests/game/GameLaunch.h"

using namespace game;

namespace {

// The spot a hint shows for an action (the location's own table).
std::string spotTypeOf(const std::string& action) {
  static const std::map<std::string, std::string> spots = {
      {"wakeUp", "wake"}, {"idleTap", "animal"}, {"idleSecondTap", "animal"}, {"eating", "food"},
      {"secondEating", "secondFood"}, {"thirdEating", "thirdFood"}, {"fourthEating", "fourthFood"}, {"care", "care"}, {"play", "play"},
      {"walk", "walk"}};
  auto it = spots.find(action);
  return it == spots.end() ? "" : it->second;
}

struct PlayThrough : ::testing::Test {
  support::GameLaunch game;

  bool isShown(const std::string& key) { return game.screenModel(key)->state() == "show"; }

  ChoiceAnimalsScreen* choice() { return game.view<ChoiceAnimalsScreen>("choiceAnimalsScreen"); }
  bool choiceIsReady() {
    return isShown("choiceAnimalsScreen") && choice()->elements() && game.isOverlayGone();
  }

  // Plays the shown animal to its walk; false when the cap of game time runs out.
  bool playAnimal(const AnimalRow& row) {
    auto* screen = game.view<AnimalGameScreen>(row.names.modelKey);
    const AnimalDataPtr data = AnimalData::of(row.names.dataName);
    if (!screen || !screen->shown() || !data) return false;
    AnimalLocation* location = screen->shown()->animalAnimation.get();
    if (!location) return false;
    for (int step = 0; step < 400 && !location->isWon(); ++step) {
      std::string action;
      if (location->isSleepingState()) action = "wakeUp";
      else if (!location->isAbilityToWalk() && !location->uncompletedActions().empty()) {
        // Now and then a tap on the animal itself, which some scenes want first (the spider
        // calls its butterfly before the clouds take taps).
        const auto& open = location->uncompletedActions();
        action = step % 4 == 3 ? "idleTap" : open[static_cast<std::size_t>(step / 4) % open.size()];
      }
      else if (location->isAbilityToWalkPlayed()) action = "walk";
      const HelpSpotPtr spot = action.empty() ? nullptr : data->helpSpot(spotTypeOf(action));
      if (spot && location->acceptsTaps()) game.tapDesign(spot->x, spot->y);
      game.runMsInFramesOf(250, 50);
    }
    return location->isWon();
  }
};

}  // namespace

TEST_F(PlayThrough, EveryCompleteSceneFromPlayToItsWalkAndBackOnTheMapAwake) {
  ASSERT_TRUE(game.launchToMainMenu(960, 540, /*rasterizes=*/false));  // it waits on states, not frame counts

  game.tapDesign(610, 560);  // PLAY
  ASSERT_TRUE(game.runUntil([&] { return isShown("introMovieScreen") && game.isOverlayGone(); }, game.loadFrameCap()));
  // The movie plays to its end and the map follows without the overlay.
  ASSERT_TRUE(game.runUntil([&] { return choiceIsReady(); }, game.loadFrameCap()));
  EXPECT_EQ(game.clicks.size(), 1u);  // PLAY's own, none for the movie's end

  const std::vector<std::string> played = {"bee", "butterfly", "cat", "dog", "ladybug", "pecker", "pigCow", "rabbit", "sheep", "spider"};
  for (const std::string& name : played) {
    SCOPED_TRACE(name);
    const AnimalRow* row = AnimalTable::byName(name);
    ASSERT_NE(row, nullptr);
    // The child taps the sleeping animal on the map.
    auto choiceData = GameGlobs::assets()->getObject("choiceAnimalsData");
    ASSERT_NE(choiceData, nullptr);
    const nlohmann::json* zone = nullptr;
    for (const nlohmann::json& z : (*choiceData)["touchObjects"])
      if (z["name"] == name) zone = &z;
    ASSERT_NE(zone, nullptr);
    const double x = std::stod((*zone)["x"].get<std::string>()) + std::stod((*zone)["width"].get<std::string>()) / 2;
    const double y = std::stod((*zone)["y"].get<std::string>()) + std::stod((*zone)["height"].get<std::string>()) / 2;
    game.tapDesign(x, y);
    ASSERT_TRUE(game.runUntil([&] { return isShown(row->names.modelKey) && game.isOverlayGone(); }, game.loadFrameCap()));

    ASSERT_TRUE(playAnimal(*row));
    // The walk ends the visit: back on the map through the overlay.
    ASSERT_TRUE(game.runUntil([&] { return choiceIsReady(); }, game.loadFrameCap()));
    EXPECT_EQ(game.screenModel(row->names.modelKey)->state(), "hide");
    const std::vector<std::string>& completed = choice()->elements()->locationsStates.completedLocations;
    EXPECT_EQ(std::count(completed.begin(), completed.end(), name), 1);
  }

  // Those played are awake on the map; the others still sleep.
  const LocationStates states = LocationsDataController::locationStates();
  EXPECT_EQ(states.completedLocations.size(), played.size());
  EXPECT_EQ(states.uncompletedLocations.size(), 14 - played.size());
  ASSERT_TRUE(game.runUntil([&] { return choice()->elements()->animalsAnimation->animalsAnimations().size() == played.size(); },
                            game.loadFrameCap()));

  // The progress file holds the default list: completions are not written.
  std::ifstream file(game.storagePath() / "save" / "gamesData.xml", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), 2u);
  const std::size_t length = (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
  ASSERT_EQ(length, bytes.size() - 2);
  const nlohmann::json saved = nlohmann::json::parse(bytes.substr(2));
  ASSERT_EQ(saved["locations"].size(), 14u);
  for (const nlohmann::json& record : saved["locations"]) EXPECT_FALSE(record["isWined"].get<bool>()) << record;
}
