// A change of language in the real game, as a tap on a flag of the language screen makes it:
// the labels take the new texts, the settings are saved, the voice check fetches the versions
// from a loopback server and saves them, and the new language's voice archive is downloaded,
// unpacked and loaded. Reports the longest game-thread frame (one iteration of the runtime)
// from the tap until the new voice set has loaded, the frame that changes the language (the
// labels, its settings save, the voice check), and how many frames took over 8 ms: the disk and the network
// belong off the game thread.
//
// Headless at 1280x720 without rasterizing: each frame builds its draw list as on a GPU, but
// the software fill (no game-thread cost on a phone) is left out. One launch per repetition,
// each on a fresh private storage folder. Serves the archives the build writes
// (`cmake --build <dir> --target voice_archives`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/view/screens/LanguagesScreen.h"
#include "game/view/screens/languageComponents/VListLanguage.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/core/VoiceServerPaths.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"
#include "tests/support/FileContent.h"
#include "tests/support/LoopbackServer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using pellowin::testing::LoopbackServer;
using pellowin::testing::readFile;
using game::support::ARCHIVE_DE;
using game::support::ARCHIVE_EN;
using game::support::PROBE;
using game::support::VERSIONS;

namespace {

constexpr std::size_t GERMAN_FLAG = 1;
constexpr const char* VOICE_SOUND = "bee_good_morning";
constexpr double FRAME_GOAL_MS = 8;

double msSince(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

// Launches the game against the server and opens the language screen once English speaks.
bool openLanguageScreen(game::support::GameLaunch& game, const std::string& server) {
  game.setVoiceServer(server);
  game.launch(1280, 720, false);
  if (!game.runUntil([&] { return game.viewsBuilt() && game::GameGlobs::isVoiceHelpsEnabled(); }, game.loadFrameCap()))
    return false;
  if (!game.runUntil([&] { return game.isMainMenuBuilt(); }, game.loadFrameCap()) || !game.runUntilOverlayGone())
    return false;
  game::support::leaveThroughOverlay(game, "mainMenuScreen", game::GameConst::BTN_LANGUAGE);
  const auto listBuilt = [&] {
    auto* screen = game.view<game::LanguagesScreen>("languageScreen");
    return screen && screen->isBuilt();
  };
  return game.runUntil(listBuilt, game.loadFrameCap()) && game.runUntilOverlayGone();
}

void BM_LanguageChangeWithItsVoiceDownload(benchmark::State& state) {
  const fs::path site = fs::path(PELLOWIN_VOICE_SERVER_DIR) / "plw";
  const std::string german = readFile(site / "sounds/soundsDe.zip");
  const std::string english = readFile(site / "sounds/soundsEn.zip");
  if (german.empty() || english.empty()) {
    state.SkipWithError("no voice archives: build the voice_archives target first");
    return;
  }
  LoopbackServer server;
  server.serve(PROBE, LoopbackServer::Reply::text("online"));
  server.serve(VERSIONS, LoopbackServer::Reply::text(readFile(site / "versions.json")));
  server.serve(ARCHIVE_EN, LoopbackServer::Reply::zip(english));
  server.serve(ARCHIVE_DE, LoopbackServer::Reply::zip(german));

  for (auto _ : state) {
    game::support::GameLaunch game;
    if (!openLanguageScreen(game, server.url("/"))) {
      state.SkipWithError("the language screen did not open");
      return;
    }
    auto& flags = game.view<game::LanguagesScreen>("languageScreen")->elements()->vList->elements()->languageButtons;
    const engine::Point flag = game::support::centreOf(*flags.at(GERMAN_FLAG));
    engine::TouchProcessor& touches = game.runtime().engine()->touches();

    std::vector<double> frameMs;
    double changeFrameMs = 0;
    const auto frame = [&] {
      const bool before = game::TextProcessor::currentLang() == "en";
      const Clock::time_point start = Clock::now();
      game.runtime().runFrames(1, game::support::GameLaunch::FRAME_MS);
      frameMs.push_back(msSince(start));
      if (before && game::TextProcessor::currentLang() != "en") changeFrameMs = frameMs.back();
      std::this_thread::sleep_for(std::chrono::microseconds(500));  // the workers' turn
    };
    const int downloads = server.requestCount(ARCHIVE_DE);
    const Clock::time_point start = Clock::now();
    touches.began(7, flag);
    frame();
    touches.ended(7, flag);
    frame();
    // The tap took the English voices out of the sound store; the German ones come back in.
    const auto germanLoaded = [&] {
      return game::TextProcessor::currentLang() == "de" && game::SoundProcessor::isSound(VOICE_SOUND) &&
             server.requestCount(ARCHIVE_DE) == downloads + 1;
    };
    while (!germanLoaded() && msSince(start) < 30000) frame();
    state.SetIterationTime(msSince(start) / 1000.0);
    if (!germanLoaded()) state.SkipWithError("the German voice set did not load");
    // The frame that changes the language: the labels, the settings save, the voice check.
    state.counters["change_frame_ms"] = changeFrameMs;
    state.counters["longest_frame_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
    state.counters["frames_over_8ms"] =
        static_cast<double>(std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > FRAME_GOAL_MS; }));
  }
}
BENCHMARK(BM_LanguageChangeWithItsVoiceDownload)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7);

}  // namespace
