// The real game on a system that has no private folder for it: no shared folder stands in,
// so nothing is saved (nor led elsewhere by a link planted in the shared temporary folder),
// the game plays on what it holds in memory, and the runtime says so once.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/controllers/SettingsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/game/GameLaunch.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TraceCapture.h"

using namespace game;
namespace fs = std::filesystem;

TEST(NoPrivateStorage, TheGamePlaysWithNothingSavedAndOneTrace) {
  support::GameLaunch game;
  support::TempFolder shared;
  support::TempFolder elsewhere;
  fs::create_directory_symlink(elsewhere.path(), shared / "Pellowin");
  pellowin::testing::ScopedEnvironment home("HOME", std::nullopt);
  pellowin::testing::ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
  pellowin::testing::ScopedEnvironment temporary("TMPDIR", shared.path().string());
  pellowin::testing::TraceCapture traces;

  game.setStorageFromTheSystem();
  ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));
  EXPECT_TRUE(game.runtime().storageDirectory().empty());
  TextProcessor::setCurrentLang("fr");
  SettingsDataController::saveLanguage();
  EXPECT_EQ(TextProcessor::currentLang(), "fr");
  game.shutDown();

  EXPECT_TRUE(fs::is_empty(elsewhere.path()));
  EXPECT_EQ(std::distance(fs::directory_iterator(shared.path()), fs::directory_iterator()), 1);  // the link alone
  EXPECT_TRUE(fs::is_empty(game.storagePath()));
  EXPECT_EQ(traces.count("no private storage directory"), 1);
  EXPECT_EQ(traces.count("[ FileProcessor ]"), 0);
}
