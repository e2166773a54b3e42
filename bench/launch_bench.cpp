// Launch to the main menu's views built, on the generated assets: the real start-up chain
// headless at 1920x1080 with the system clock (so the start-up's 0.15 s wait is included),
// and the resident memory once the views stand. One launch per process (a second launch
// in the same process would find the first one's memory still held by the allocator); run
// it several times for a median.
#include <benchmark/benchmark.h>

#include "ResidentMemory.h"
#include <sys/resource.h>

#include <chrono>

#include "tests/game/GameLaunch.h"

namespace {

void BM_LaunchToViewsBuilt(benchmark::State& state) {
  for (auto _ : state) {
    game::support::GameLaunch game;  // an empty private storage of its own
    game.setSystemClock();
    game.setVoiceServer("http://127.0.0.1:9/");  // probed for real, refused at once: the game offline
    const auto start = std::chrono::steady_clock::now();
    game.launch(1920, 1080);
    for (int i = 0; i < 100000 && !game.viewsBuilt(); ++i) game.runtime().runOnce();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    state.counters["resident_MB"] = bench::residentMegabytes();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}
BENCHMARK(BM_LaunchToViewsBuilt)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
