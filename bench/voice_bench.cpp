// From the probe's answer to a loaded voice set: one language's archive fetched from a
// loopback server, unpacked into private storage, its sounds decoded and loaded into the sound
// store, as a first launch does. Reports the time of the whole road and the longest stretch of
// game-thread work (one drain of the main-thread queue) while it ran: the fetch, the unpack
// and the decoding belong off the game thread.
//
// Serves the English archive the build writes (`cmake --build <dir> --target voice_archives`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/tools/ZipLoader.h"
#include "game/view/core/AppBuilder.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/view/core/VoiceServerPaths.h"
#include "tests/support/FileContent.h"
#include "tests/support/LoopbackServer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

void BM_ProbeToLoadedVoiceSet(benchmark::State& state) {
  const std::string archive =
      pellowin::testing::readFile(fs::path(PELLOWIN_VOICE_SERVER_DIR) / "plw/sounds/soundsEn.zip");
  if (archive.empty()) {
    state.SkipWithError("no voice archive: build the voice_archives target first");
    return;
  }
  pellowin::testing::LoopbackServer server;
  server.serve(game::support::PROBE, pellowin::testing::LoopbackServer::Reply::text("online"));
  server.serve(game::support::ARCHIVE_EN, pellowin::testing::LoopbackServer::Reply::zip(archive));

  const fs::path root = fs::temp_directory_path() / ("voice_bench_" + std::to_string(::getpid()));
  const fs::path installed = root / "installed";
  for (const char* folder : {"assets/data", "assets/baseSounds", "base"}) fs::create_directories(installed / folder);
  auto client = std::make_shared<engine::HttpClient>();

  double longestDrainMs = 0;
  for (auto _ : state) {
    const fs::path storage = root / "storage";
    fs::remove_all(storage);
    fs::create_directories(storage);
    game::support::resetAllServices(storage);
    game::GameConfig::init(std::make_shared<game::PreloaderLogo>(server.url("/")));
    game::AppBuilder::setDirectories(installed, storage);
    game::ServerProcessor::setHttpClient(client);
    game::SoundProcessor::init(game::AppBuilder::soundsAssets());
    game::GameGlobs::setIsVoiceHelpsEnabled(false);

    bool online = false;
    game::ServerProcessor::isConnection([&](bool answer) { online = answer; });
    while (!online) engine::MainThreadQueue::drain();

    const Clock::time_point start = Clock::now();
    game::AppBuilder::getLocalizationSounds("en");
    while (!game::GameGlobs::isVoiceHelpsEnabled() && msSince(start) < 30000) {
      const Clock::time_point drain = Clock::now();
      engine::MainThreadQueue::drain();
      longestDrainMs = std::max(longestDrainMs, msSince(drain));
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    state.SetIterationTime(msSince(start) / 1000.0);
    if (!game::GameGlobs::isVoiceHelpsEnabled()) state.SkipWithError("the voice set did not load");
  }
  state.counters["longest_drain_ms"] = longestDrainMs;
  client->shutdown();
  game::support::resetAllServices();  // no unpack or save lands in the folder once it goes
  fs::remove_all(root);
}
BENCHMARK(BM_ProbeToLoadedVoiceSet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);

}  // namespace
