// Quitting the real game, as the window's close or SIGTERM asks it: the frame loop ends, and
// the saves still on their way to a slow disk are on it once the game has ended.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/storage/BackgroundWriter.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/SettingsDataController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/game/GameLaunch.h"
#include "tests/support/FileContent.h"

using namespace game;

namespace {

struct QuitWay {
  const char* name;
  void (*ask)();
};
const QuitWay QUIT_WAYS[] = {
    {"WindowClosed",
     [] {
       SDL_Event quit{};
       quit.type = SDL_QUIT;  // what SDL sends when the last window closes
       SDL_PushEvent(&quit);
     }},
    {"Sigterm", [] { std::raise(SIGTERM); }},
};
void PrintTo(const QuitWay& way, std::ostream* out) { *out << way.name; }

// A phone's flash under load: every file takes a while to reach it.
struct SlowDisk {
  SlowDisk() {
    engine::BackgroundWriter::setBeforeWriteForTests(
        [](const std::string&) { std::this_thread::sleep_for(std::chrono::seconds(1)); });
  }
  ~SlowDisk() { engine::BackgroundWriter::setBeforeWriteForTests({}); }
};

struct Quitting : ::testing::TestWithParam<QuitWay> {
  support::GameLaunch game;
  std::string settingsOnDisk() {
    return pellowin::testing::readFile(game.storagePath() / GameConfig::settingsDataPath());
  }
};

}  // namespace

TEST_P(Quitting, TheLoopEndsAndTheSavesOnTheirWayReachTheDiskBeforeTheGameEnds) {
  ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));
  struct sigaction onTerm {};
  ::sigaction(SIGTERM, nullptr, &onTerm);
  ASSERT_NE(onTerm.sa_handler, SIG_DFL) << "SIGTERM would end the process: SDL turns it into a quit";
  FileProcessor::flush();
  const SlowDisk slowDisk;
  TextProcessor::setCurrentLang("fr");
  SettingsDataController::saveLanguage();

  GetParam().ask();
  game.runtime().run();  // returns at the quit, as the shipped game's loop does
  EXPECT_TRUE(game.runtime().quitRequested());
  game.shutDown();  // the entry object goes, as when the game's main returns
  const auto frame = FileProcessor::frame(R"({"settings":{"language":"fr"}})");
  EXPECT_EQ(settingsOnDisk(), std::string(frame.begin(), frame.end()));
}

INSTANTIATE_TEST_SUITE_P(BothWays, Quitting, ::testing::ValuesIn(QUIT_WAYS),
                         [](const auto& way) { return std::string(way.param.name); });
