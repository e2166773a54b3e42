// The animal scenes on the generated assets, in the real game headless at 1920x1080 with the
// system clock:
// - entering each animal's scene: from the show of its game screen to the location's ready
//   call (the asset folder, the data record, the backdrops, the bundle), one timing per animal;
// - resident memory in each scene once it runs, and after three full visits of all fourteen
//   (what a visit leaks shows as growth between the first and the third round);
// - one frame of the busiest scene: the frame clock's advance plus building the draw list.
// One launch per process, as the launch bench: run it several times for medians.
#include <benchmark/benchmark.h>

#include "ResidentMemory.h"
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/App.h"
#include "game/GameGlobs.h"
#include "game/PellowinMobileAndroidRelease.h"
#include "game/PreloaderLogo.h"
#include "game/configs/AnimalTable.h"
#include "game/core/AppClock.h"
#include "game/core/GameCore.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/model/Model.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/core/AppView.h"
#include "game/view/core/GameView.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real game up to its views, kept for the whole process.
struct Game {
  std::filesystem::path storage = std::filesystem::temp_directory_path() / "pellowin-scene-bench";
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<game::PellowinMobileAndroidRelease> entry;

  bool start() {
    std::filesystem::remove_all(storage);
    engine::RuntimeOptions options;
    options.headless = true;
    options.width = 1920;
    options.height = 1080;
    options.installedDirectory = PELLOWIN_APP_DIR;
    options.storageDirectory = storage;
    runtime = std::make_unique<engine::Runtime>(options);
    entry = std::make_unique<game::PellowinMobileAndroidRelease>(*runtime,
                                                                 std::make_shared<game::PreloaderLogo>("http://127.0.0.1:9/"));
    for (int i = 0; i < 100000; ++i) {
      runtime->runOnce();
      if (root() && root()->view("preloadingScreen")) break;
    }
    // Let the first loading screen's fade and the main menu settle.
    for (int i = 0; i < 120; ++i) runtime->runOnce();
    return root() != nullptr;
  }
  game::GameView* root() const { return entry && entry->app() ? entry->app()->gameCore()->appView()->root() : nullptr; }
  game::ScreenModel* model(const std::string& key) const { return entry->app()->gameCore()->model().getModel(key); }

  // Shows a screen the way the overlay does and waits for its hand-back, draining the main
  // thread without drawing (the software renderer's time is no part of the game's).
  double show(const std::string& key) {
    bool ready = false;
    game::Value data = game::Value::object();
    data.set("action", "show");
    data.set("onPreloadingCompleted", game::Value::Function([&] { ready = true; }));
    game::ScreenModel* m = model(key);
    const auto start = Clock::now();
    m->setState("show");
    m->setData(data);
    m->update();
    for (int i = 0; i < 200000 && !ready; ++i) {
      engine::MainThreadQueue::drain();
      if (!ready) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  void hide(const std::string& key) {
    game::ScreenModel* m = model(key);
    game::Value data = game::Value::object();
    data.set("action", "hide");
    m->setState("hide");
    m->setData(data);
    m->update();
    runtime->runOnce();  // deferred disposal runs at the end of the frame
  }
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) runtime->runOnce();
  }
};

Game& game() {
  static Game g;
  static bool started = g.start();
  (void)started;
  return g;
}

void BM_EnterScene(benchmark::State& state) {
  const game::AnimalRow& row = game::AnimalTable::rows()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(row.names.name);
  Game& g = game();
  for (auto _ : state) {
    const double ms = g.show(row.names.modelKey);
    state.SetIterationTime(ms / 1000.0);
    g.runFrames(3);
    state.counters["resident_MB"] = bench::residentMegabytes();
    g.hide(row.names.modelKey);
  }
}
BENCHMARK(BM_EnterScene)->DenseRange(0, 13)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->UseManualTime()->ReportAggregatesOnly(true);

// Three full visits of all fourteen scenes: resident memory after each round.
void BM_ThreeRoundsOfVisits(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) {
    std::vector<double> rounds;
    for (int round = 0; round < 3; ++round) {
      for (const game::AnimalRow& row : game::AnimalTable::rows()) {
        g.show(row.names.modelKey);
        g.runFrames(10);
        g.hide(row.names.modelKey);
      }
      g.runFrames(3);
      rounds.push_back(bench::residentMegabytes());
    }
    state.counters["round1_MB"] = rounds[0];
    state.counters["round3_MB"] = rounds[2];
    state.counters["growth_MB"] = rounds[2] - rounds[0];
  }
}
BENCHMARK(BM_ThreeRoundsOfVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

// One frame of a scene without drawing pixels: the frame clock's advance and the draw list.
void BM_SceneFrame(benchmark::State& state) {
  const game::AnimalRow& row = game::AnimalTable::rows()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(row.names.name);
  Game& g = game();
  g.show(row.names.modelKey);
  g.runFrames(30);
  engine::DrawList list;
  engine::Renderer* renderer = g.runtime->renderer();
  for (auto _ : state) {
    game::AppClock::clock().advanceTime(1.0 / 60);
    renderer->buildDrawList(g.runtime->engine()->stage(), list);
    benchmark::DoNotOptimize(list.quadCount());
  }
  state.counters["quads"] = static_cast<double>(list.quadCount());
  g.hide(row.names.modelKey);
}
BENCHMARK(BM_SceneFrame)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
