#include <gtest/gtest.h>

#include <set>

#include "game/Config.h"
#include "game/assets/AnimalData.h"
#include "game/configs/AnimalTable.h"
#include "game/model/Model.h"
#include "game/model/games/GameScreenModel.h"
#include "game/view/core/AnimalSceneFactory.h"
#include "game/view/core/ScreenKinds.h"
#include "tests/game/content/ContentFiles.h"

using namespace game;

TEST(AnimalTable, NamesAreFormedFromTheAnimalsName) {
  const AnimalRow* pigCow = AnimalTable::byName("pigCow");
  ASSERT_NE(pigCow, nullptr);
  EXPECT_EQ(pigCow->names.modelKey, "pigCowGameScreen");
  EXPECT_EQ(pigCow->names.guiEvent, "btnPigCowGame");
  EXPECT_EQ(pigCow->names.folder, "pigCow/");
  EXPECT_EQ(pigCow->names.dataName, "pigCowData");
  EXPECT_EQ(pigCow->names.scenePicture, "pigCowScreenBG");
  EXPECT_EQ(AnimalTable::byModelKey("pigCowGameScreen"), pigCow);
  EXPECT_EQ(AnimalTable::byName("unicorn"), nullptr);
}

// The routes, the models, the stacking order and the default progress list all come from the
// rows: each animal appears once everywhere, with its own names.
TEST(AnimalTable, EveryRegistryHoldsEachAnimalOnce) {
  const auto& rows = AnimalTable::rows();
  ASSERT_EQ(rows.size(), 14u);
  Model model(ScreenKinds::routes());
  const auto& kinds = ScreenKinds::rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const AnimalRow& row = rows[i];
    const ScreenRoute* route = model.routeOf(row.names.guiEvent);
    ASSERT_NE(route, nullptr) << row.names.name;
    EXPECT_EQ(route->modelKey, row.names.modelKey);
    EXPECT_FALSE(route->playsClick);
    EXPECT_NE(dynamic_cast<GameScreenModel*>(model.getModel(row.names.modelKey)), nullptr) << row.names.name;
    // The game screens lie above the menus and below the overlay, in the rows' order.
    EXPECT_EQ(kinds[9 + i].route.modelKey, row.names.modelKey);
  }
  EXPECT_EQ(kinds.back().route.modelKey, "preloadingScreen");
  // A scene class of its own is tied to an animal by name: each such name must be a row, once.
  std::set<std::string> ownScenes;
  for (const std::string& animal : AnimalSceneFactory::animalsWithOwnScene()) {
    EXPECT_NE(AnimalTable::byName(animal), nullptr) << animal;
    EXPECT_TRUE(ownScenes.insert(animal).second) << animal;
  }
  EXPECT_EQ(model.routes().size(), 24u);
  EXPECT_EQ(dynamic_cast<GameScreenModel*>(model.getModel("mainMenuScreen")), nullptr);

  const std::vector<std::string> progress = {"cat",   "frog", "ladybug", "dog",    "spider", "butterfly", "pecker",
                                             "sheep", "bee",  "hamster", "pigCow", "mouse",  "fish",      "rabbit"};
  EXPECT_EQ(AnimalTable::progressOrder(), progress);
  const nlohmann::json list = Config::defaultLocationsData();
  ASSERT_EQ(list.size(), progress.size());
  for (std::size_t i = 0; i < progress.size(); ++i) {
    EXPECT_EQ(list[i]["name"], progress[i]);
    EXPECT_EQ(list[i]["isWined"], false);
  }
}

// Every step key a row listens for is a step of the animal's data, and every voice a row can
// speak is in the animal's voice map: a misspelt key would leave a line silent for good.
TEST(AnimalTable, SoundRowsNameStepsAndVoicesOfTheAnimalsData) {
  for (const AnimalRow& row : AnimalTable::rows()) {
    SCOPED_TRACE(row.names.name);
    const auto json = content::ContentFiles::load(content::ContentFiles::dataDirectory() / (row.names.dataName + ".json"));
    const AnimalDataPtr data = AnimalData::parse(row.names.dataName, json);
    ASSERT_NE(data, nullptr);
    std::set<std::string> stepKeys;
    for (const ScenarioRecord& scenario : data->scenarios)
      for (const ScenarioStep& step : scenario.steps) stepKeys.insert(step.animationName);
    const auto speaks = [&](const std::string& voiceKey) { return data->voiceSounds.count(voiceKey) == 1; };

    for (const StepTrigger& trigger : row.stepTriggers) {
      EXPECT_TRUE(stepKeys.count(trigger.stepKey)) << trigger.stepKey;
      if (!row.branchOf(trigger.voiceType)) { EXPECT_TRUE(speaks(trigger.voiceType)) << trigger.voiceType; }
    }
    for (const VoiceBranch& branch : row.voiceBranches) {
      const std::string voice =
          branch.action == VoiceBranch::Action::Schedule ? voiceKeyOf(branch.timedVoice) : branch.voiceType;
      EXPECT_TRUE(speaks(voice)) << voice;
      EXPECT_GT(branch.action == VoiceBranch::Action::Schedule ? branch.delayMs : 1u, 0u) << branch.voiceType;
    }
    for (const VoiceAlias& alias : row.voiceAliases) {
      EXPECT_TRUE(speaks(alias.to)) << alias.to;
      EXPECT_FALSE(speaks(alias.from)) << "an alias hides the voice of " << alias.from;
    }
    EXPECT_TRUE(speaks("goodMorning"));
    EXPECT_GT(row.greetingDelayMs, 0u);
  }
}
