// A child's play-through of the real game, headless: from PLAY through the intro movie to the
// choice of animals, then each of the fourteen animals, in the map's order, played to its walk
// by following the hints, as a child follows the sparkles: asleep the wake spot, awake the spot
// of an action not done yet (now and then the animal itself), once the animal may walk the walk
// spot (in the scenes a cat or a stork visits, once the visitor waits). Every tap is a real
// touch at a design point of the data files. Back on the choice screen those are awake, and
// the progress file is still the default list (completions live in memory only). With all
// fourteen awake the map leaves by itself for the final screen, 5000 ms after it was built,
// whose play again drops the completions and starts the intro movie again.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalData.h"
#include "game/configs/AnimalTable.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/locations/ChoiceAnimalsLocation.h"
#include "game/view/locations/VisitedLocation.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "game/view/screens/ChoiceAnimalsScreen.h"
#include "game/view/screens/FinalGameScreen.h"
#include "game/view/screens/IntroMovieScreen.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "tests/game/GameLaunch.h"
#include "tests/support/FileContent.h"

using namespace game;

namespace {

// The spot a hint shows for an action (the location's own table).
std::string spotTypeOf(const std::string& action) {
  static const std::map<std::string, std::string> spots = {
      {"wakeUp", "wake"}, {"idleTap", "animal"}, {"idleSecondTap", "animal"}, {"eating", "food"},
      {"secondEating", "secondFood"}, {"thirdEating", "thirdFood"}, {"fourthEating", "fourthFood"}, {"care", "care"}, {"play", "play"},
      {"secondIdleTap", "secondAnimal"}, {"thirdIdleTap", "thirdAnimal"}, {"walk", "walk"}};
  auto it = spots.find(action);
  return it == spots.end() ? "" : it->second;
}

struct PlayThrough : ::testing::Test {
  support::GameLaunch game;

  bool isShown(const std::string& key) { return game.screenModel(key)->state() == ScreenState::Show; }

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
    if (!location->isWon()) return false;
    // A visitor's scene walks only after the walk tap has sent the visitor away.
    if (auto* visited = dynamic_cast<VisitedLocation*>(location)) {
      EXPECT_TRUE(visited->isWalkPlaying());
    }
    return true;
  }
};

}  // namespace

TEST_F(PlayThrough, EveryAnimalFromPlayToItsWalkThenTheMapLeavesForTheFinalScreen) {
  ASSERT_TRUE(game.launchToMainMenu(960, 540, /*rasterizes=*/false));  // it waits on states, not frame counts

  game.tapDesign(610, 560);  // PLAY
  ASSERT_TRUE(game.runUntil([&] { return isShown("introMovieScreen") && game.isOverlayGone(); }, game.loadFrameCap()));
  // The movie plays to its end and the map follows without the overlay.
  ASSERT_TRUE(game.runUntil([&] { return choiceIsReady(); }, game.loadFrameCap()));
  EXPECT_EQ(game.clicks.size(), 1u);  // PLAY's own, none for the movie's end

  // The map's zones, one per animal, in the data's order.
  auto choiceData = GameGlobs::assets()->getObject("choiceAnimalsData");
  ASSERT_NE(choiceData, nullptr);
  const nlohmann::json zones = (*choiceData)["touchObjects"];
  ASSERT_EQ(zones.size(), 14u);
  const auto centreOf = [](const nlohmann::json& zone) {
    return engine::Point{static_cast<float>(std::stod(zone["x"].get<std::string>()) +
                                            std::stod(zone["width"].get<std::string>()) / 2),
                         static_cast<float>(std::stod(zone["y"].get<std::string>()) +
                                            std::stod(zone["height"].get<std::string>()) / 2)};
  };

  std::uint64_t lastBuiltAt = 0;  // game time of the map's last build
  for (std::size_t played = 0; played < zones.size(); ++played) {
    const std::string name = zones[played]["name"].get<std::string>();
    SCOPED_TRACE(name);
    const AnimalRow* row = AnimalTable::byName(name);
    ASSERT_NE(row, nullptr);
    // The child taps the sleeping animal on the map.
    const engine::Point centre = centreOf(zones[played]);
    game.tapDesign(centre.x, centre.y);
    ASSERT_TRUE(game.runUntil([&] { return isShown(row->names.modelKey) && game.isOverlayGone(); }, game.loadFrameCap()));
    EXPECT_FALSE(choice()->isBuilt());

    ASSERT_TRUE(playAnimal(*row));
    // The walk ends the visit: back on the map through the overlay.
    ASSERT_TRUE(game.runUntil([&] { return choice()->isBuilt(); }, game.loadFrameCap()));
    lastBuiltAt = game.nowMs();
    // Once every animal is completed the switch to the final screen counts from the build, so
    // the map's bundle loads without game time: a slow machine's load does not race it.
    ASSERT_TRUE(game.runUntilWithoutTime([&] { return !choice()->elements()->animalsAnimation->isBundleLoading(); },
                                         game.loadFrameCap()));
    ASSERT_TRUE(game.runUntil([&] { return choiceIsReady(); }, game.loadFrameCap()));
    EXPECT_EQ(game.screenModel(row->names.modelKey)->state(), ScreenState::Hide);
    const std::vector<std::string>& completed = choice()->elements()->locationsStates.completedLocations;
    EXPECT_EQ(completed.size(), played + 1);
    EXPECT_EQ(std::count(completed.begin(), completed.end(), name), 1);
  }

  // All fourteen are awake on the map.
  const LocationStates states = LocationsDataController::locationStates();
  EXPECT_EQ(states.completedLocations.size(), 14u);
  EXPECT_TRUE(states.uncompletedLocations.empty());
  ASSERT_TRUE(game.runUntil([&] { return choice()->elements()->animalsAnimation->animalsAnimations().size() == 14u; },
                            game.loadFrameCap()));

  // The progress file holds the default list: completions are not written.
  {
    const std::string bytes = pellowin::testing::readFile(game.storagePath() / "save" / "gamesData.xml");
    ASSERT_GE(bytes.size(), 2u);
    const std::size_t length = (static_cast<unsigned char>(bytes[0]) << 8) | static_cast<unsigned char>(bytes[1]);
    ASSERT_EQ(length, bytes.size() - 2);
    const nlohmann::json saved = nlohmann::json::parse(bytes.substr(2));
    ASSERT_EQ(saved["locations"].size(), 14u);
    for (const nlohmann::json& record : saved["locations"]) EXPECT_FALSE(record["isWined"].get<bool>()) << record;
  }

  // A tap on an awake animal does nothing, and the switch still comes.
  const std::size_t clicksBefore = game.clicks.size();
  const engine::Point first = centreOf(zones[0]);
  game.tapDesign(first.x, first.y);
  EXPECT_TRUE(isShown("choiceAnimalsScreen"));
  EXPECT_EQ(game.clicks.size(), clicksBefore);

  // The map leaves by itself for the final screen 5000 ms after its build, with no hint on the
  // way (none is left to give) and without a click.
  bool hintShown = false;
  const int capFrames = (ChoiceAnimalsScreen::FINAL_TIMEOUT + 1000) / support::GameLaunch::FRAME_MS;
  ASSERT_TRUE(game.runUntil(
      [&] {
        if (choice()->elements() && choice()->elements()->animalsAnimation->helpParticles()->spot()) hintShown = true;
        return !isShown("choiceAnimalsScreen");
      },
      capFrames));
  const std::uint64_t requestedAt = game.nowMs();
  EXPECT_FALSE(hintShown);
  EXPECT_GE(requestedAt, lastBuiltAt + ChoiceAnimalsScreen::FINAL_TIMEOUT);
  EXPECT_LE(requestedAt, lastBuiltAt + ChoiceAnimalsScreen::FINAL_TIMEOUT + 3 * support::GameLaunch::FRAME_MS);
  // The map is gone at once; the overlay covers and asks for the final screen in the same frame.
  EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Hide);
  EXPECT_FALSE(choice()->isBuilt());
  EXPECT_FALSE(choice()->visible());
  EXPECT_TRUE(isShown("finalGameScreen"));
  EXPECT_FALSE(game.isOverlayGone());
  EXPECT_EQ(game.clicks.size(), clicksBefore);

  ASSERT_TRUE(game.runUntil(
      [&] { return game.view<ScreenBase>("finalGameScreen")->isBuilt() && game.isOverlayGone(); },
      game.loadFrameCap()));
  EXPECT_TRUE(isShown("finalGameScreen"));
  EXPECT_FALSE(isShown("choiceAnimalsScreen"));
  EXPECT_EQ(game.clicks.size(), clicksBefore);

  // Play again: the play-through's completions go and the intro movie starts once more.
  game.tapDesign(FinalGameScreen::PLAY_AGAIN_X, FinalGameScreen::PLAY_AGAIN_Y);
  EXPECT_FALSE(isShown("finalGameScreen"));
  EXPECT_EQ(game.clicks.size(), clicksBefore + 2);
  EXPECT_TRUE(LocationsDataController::locationStates().completedLocations.empty());
  ASSERT_TRUE(game.runUntil([&] { return isShown("introMovieScreen") && game.isOverlayGone(); }, game.loadFrameCap()));
}
