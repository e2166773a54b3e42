// Launch to the main menu's views built, on the generated assets: the real start-up chain
// headless at 1920x1080 with the system clock (so the start-up's 0.15 s wait is included),
// and the resident memory once the views stand. One launch per process (a second launch
// in the same process would find the first one's memory still held by the allocator); run
// it several times for a median.
#include <benchmark/benchmark.h>

#include "ResidentMemory.h"
#include <sys/resource.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/runtime/Runtime.h"
#include "game/GameGlobs.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "game/PreloaderLogo.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/view/core/AppBuilder.h"

namespace {

void BM_LaunchToViewsBuilt(benchmark::State& state) {
  const auto storage = std::filesystem::temp_directory_path() / "pellowin-launch-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(storage);
    game::GameGlobs::reset();
    game::TextProcessor::reset();
    game::TimeProcessor::reset();
    game::AppBuilder::reset();
    engine::RuntimeOptions options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    options.installedDirectory = PELLOWIN_APP_DIR;
    options.storageDirectory = storage;

    const auto start = std::chrono::steady_clock::now();
    engine::Runtime runtime(options);
    game::PellowinMobileAndroidRelease entry(runtime, std::make_shared<game::PreloaderLogo>("http://127.0.0.1:9/"));
    // The views are built when the main menu's model was shown.
    for (int i = 0; i < 100000; ++i) {
      runtime.runOnce();
      if (entry.app() && game::GameGlobs::assets() && runtime.engine() && runtime.engine()->root() &&
          static_cast<engine::Container*>(runtime.engine()->root())->numChildren() >= 25)
        break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["resident_MB"] = bench::residentMegabytes();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}
BENCHMARK(BM_LaunchToViewsBuilt)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
