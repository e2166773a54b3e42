#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameGlobs.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"

using namespace game;

namespace {

using AnimalGameScreenLeaving = support::AnimalScreenFixture;

bool isCompleted(const std::string& name) {
  const auto completed = LocationsDataController::locationStates().completedLocations;
  return std::find(completed.begin(), completed.end(), name) != completed.end();
}

}  // namespace

// The bee may walk 5000 ms after its wake-up starts; the walk tap then completes it. Each way
// out records the progress, tears the screen down from inside the press or the walk's end,
// and leads to the choice of animals through the overlay, with nothing of the bee left
// sounding or pending.
TEST_F(AnimalGameScreenLeaving, EachWayOutRecordsTheProgressAndLeadsToTheChoiceThroughTheOverlay) {
  enum class Way { BackWhileAsleep, BackDuringTheWalk, WalkEnds };
  struct Case {
    const char* label;
    Way way;
    bool completed;
    int clicks;
  } cases[] = {
      {"back while asleep takes back an earlier completion", Way::BackWhileAsleep, false, 1},
      {"back once the walk has started", Way::BackDuringTheWalk, true, 1},
      {"the walk ends", Way::WalkEnds, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    if (&c != &cases[0]) {  // a fresh launch for each way
      TearDown();
      SetUp();
    }
    LocationsDataController::saveLocationWined("bee");  // an earlier visit completed it
    const std::size_t pendingBefore = TimeProcessor::size();
    ASSERT_NE(open("bee"), nullptr);
    EXPECT_EQ(location()->state(), "sleep");

    if (c.way != Way::BackWhileAsleep) {
      ASSERT_TRUE(wakeUp());
      game.runMs(AnimalLocation::ABILITY_TO_WALK_TIMEOUT + 100);
      tapZone("walk");
      ASSERT_TRUE(game.runUntil([&] { return location()->isWon(); }));  // the walk step has started
    }
    const std::uint64_t left = now();
    if (c.way == Way::WalkEnds)
      ASSERT_TRUE(game.runUntil([&] { return !screen()->shown(); }));
    else
      tapBack();
    const std::uint64_t gone = now();

    EXPECT_EQ(screen()->shown(), nullptr);
    EXPECT_FALSE(screen()->visible());
    EXPECT_EQ(screen()->numChildren(), 0);
    EXPECT_EQ(isCompleted("bee"), c.completed);
    const auto played = playedSince(left);
    EXPECT_EQ(std::count(played.begin(), played.end(), "click"), c.clicks);
    EXPECT_EQ(game.screenModel("beeGameScreen")->state(), ScreenState::Hide);
    EXPECT_EQ(game.screenModel("preloadingScreen")->state(), ScreenState::Show);
    EXPECT_EQ(game.screenModel("choiceAnimalsScreen")->state(), ScreenState::Show);
    EXPECT_EQ(TimeProcessor::size(), pendingBefore) << "a timer of the screen or its location outlived it";
    // Every sound of both maps is faded at the hide.
    const auto faded = fadedSince(gone - support::GameLaunch::FRAME_MS);
    for (const char* name : {"bee_anim_sleep_1", "bee_anim_fly", "bee_good_morning", "bee_walk", "bee_wake_up"})
      EXPECT_NE(std::find(faded.begin(), faded.end(), name), faded.end()) << name;

    ASSERT_TRUE(game.runUntilOverlayGone());  // the choice screen built and handed back
    game.runMs(6000);
    for (const std::string& name : animalSoundsSince("bee", gone + 1)) ADD_FAILURE() << "heard after leaving: " << name;
  }
}

// The constructor's hide at start-up met an empty screen: every game screen is idle, hidden
// and empty until shown, and a second hide changes nothing.
TEST_F(AnimalGameScreenLeaving, AHideWithNothingShownDoesNothing) {
  for (const AnimalRow& row : AnimalTable::rows()) {
    auto* view = game.view<AnimalGameScreen>(row.names.modelKey);
    ASSERT_NE(view, nullptr) << row.names.name;
    EXPECT_EQ(view->shown(), nullptr);
    EXPECT_FALSE(view->visible());
    ScreenModel* model = game.screenModel(row.names.modelKey);
    model->data().action = ScreenAction::Hide;
    model->update();
    EXPECT_EQ(view->numChildren(), 0);
  }
  EXPECT_TRUE(fadedSince(0).empty());
}
