// The animal scenes on the generated assets, in the real game headless at 1920x1080 with the
// system clock:
// - entering each animal's scene: from the show of its game screen to the location's ready
//   call (the asset folder, the data record, the backdrops, the bundle), one timing per animal;
// - resident memory in each scene once it runs, and after three full visits of all fourteen
//   (what a visit leaks shows as growth between the first and the third round);
// - one frame of the busiest scene: the frame clock's advance plus building the draw list.
// One launch per process, as the launch bench: run it several times for medians.
//
// Nobody hears the game here, but its sounds take their time as in play: the mixer is pulled
// by hand for the game time each step covers, so sounds end and free their voices at the next
// drain even where the frame clock is driven by hand, far faster than the wall clock.
#include <benchmark/benchmark.h>

#include "ResidentMemory.h"
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Runtime.h"
#include "game/configs/AnimalTable.h"
#include "game/core/AppClock.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "tests/game/GameLaunch.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FRAME_SECONDS = 1.0 / 60;
// Waits for the game's loads: the cap is generous so that a slow machine still gets there,
// and a wait that reaches it is an error, never a figure.
constexpr auto LOAD_WAIT = std::chrono::seconds(60);

// The game's mixer, pulled by hand: `pass` mixes the frames that so much game time plays.
class HandPulledSound {
 public:
  void install() {
    auto backend = std::make_unique<engine::NullAudioBackend>(engine::Sound::DEFAULT_RATE);
    m_backend = backend.get();
    game::SoundProcessor::setMixer(std::make_unique<engine::Mixer>(std::move(backend)));
  }
  void pass(double seconds) {
    m_owedFrames += seconds * m_backend->rate();
    const int frames = static_cast<int>(m_owedFrames);
    m_owedFrames -= frames;
    if (frames > 0) m_backend->pull(frames);
  }

 private:
  engine::NullAudioBackend* m_backend = nullptr;
  double m_owedFrames = 0;
};

// The real game up to its main menu, from the first benchmark that asks for it until main()
// ends it, before the static objects its teardown still reaches are gone.
struct Game {
  game::support::GameLaunch launch;  // an empty private storage of its own
  HandPulledSound sound;
  std::uint64_t soundPassedMs = 0;

  bool start() {
    launch.setSystemClock();
    launch.setVoiceServer("http://127.0.0.1:9/");  // probed for real, refused at once: the game offline
    launch.beforeStartUp = [this] { sound.install(); };  // before the first frame: nothing has played yet
    launch.launch(1920, 1080);
    soundPassedMs = runtime().milliseconds();
    // The screens listen to their models only once the main menu is built: a show asked for
    // before that is lost.
    const auto deadline = Clock::now() + LOAD_WAIT;
    while (!launch.isMainMenuBuilt() && Clock::now() < deadline) {
      runFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));  // the loaders' threads get their turn
    }
    // Let the first loading screen's fade settle.
    runFrames(120);
    return launch.isMainMenuBuilt();
  }
  engine::Runtime& runtime() { return launch.runtime(); }
  game::ScreenModel* model(const std::string& key) const { return launch.screenModel(key); }

  // Shows a screen the way the overlay does and waits for its hand-back, draining the main
  // thread without drawing (the software renderer's time is no part of the game's). The
  // milliseconds it took, or nothing when the screen never handed back.
  std::optional<double> show(const std::string& key) {
    bool ready = false;
    game::ScreenModel* m = model(key);
    const auto start = Clock::now();
    m->setState(game::ScreenState::Show);
    m->setData({.action = game::ScreenAction::Show, .onPreloadingCompleted = [&] { ready = true; }});
    m->update();
    const auto deadline = start + LOAD_WAIT;
    while (!ready && Clock::now() < deadline) {
      engine::MainThreadQueue::drain();
      if (!ready) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (!ready) return std::nullopt;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
  void hide(const std::string& key) {
    game::ScreenModel* m = model(key);
    m->setState(game::ScreenState::Hide);
    m->setData({.action = game::ScreenAction::Hide});
    m->update();
    runFrames(1);  // deferred disposal runs at the end of the frame
  }
  // Frames on the system clock; the sound keeps up with the game time they cover.
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) {
      runtime().runOnce();
      const std::uint64_t now = runtime().milliseconds();
      sound.pass(static_cast<double>(now - soundPassedMs) / 1000.0);
      soundPassedMs = now;
    }
  }
};

std::unique_ptr<Game> g_game;
bool g_gameStarted = false;

// The started game, or nullptr (with the benchmark skipped) when it did not reach its menu.
Game* game(benchmark::State& state) {
  if (!g_game) {
    g_game = std::make_unique<Game>();
    g_gameStarted = g_game->start();
  }
  if (!g_gameStarted) state.SkipWithError("the game did not reach its main menu");
  return g_gameStarted ? g_game.get() : nullptr;
}

void BM_EnterScene(benchmark::State& state) {
  const game::AnimalRow& row = game::AnimalTable::rows()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(row.names.name);
  Game* g = game(state);
  if (!g) return;
  for (auto _ : state) {
    const std::optional<double> ms = g->show(row.names.modelKey);
    if (!ms) {
      state.SkipWithError("the scene never handed back");
      break;
    }
    state.SetIterationTime(*ms / 1000.0);
    g->runFrames(3);
    state.counters["resident_MB"] = bench::residentMegabytes();
    g->hide(row.names.modelKey);
  }
}
BENCHMARK(BM_EnterScene)->DenseRange(0, 13)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)
    ->UseManualTime()->ReportAggregatesOnly(true);

// Three full visits of all fourteen scenes: resident memory after each round.
void BM_ThreeRoundsOfVisits(benchmark::State& state) {
  Game* g = game(state);
  if (!g) return;
  for (auto _ : state) {
    std::vector<double> rounds;
    for (int round = 0; round < 3; ++round) {
      for (const game::AnimalRow& row : game::AnimalTable::rows()) {
        if (!g->show(row.names.modelKey)) state.SkipWithError("a scene never handed back");
        g->runFrames(10);
        g->hide(row.names.modelKey);
      }
      g->runFrames(3);
      rounds.push_back(bench::residentMegabytes());
    }
    state.counters["round1_MB"] = rounds[0];
    state.counters["round3_MB"] = rounds[2];
    state.counters["growth_MB"] = rounds[2] - rounds[0];
  }
}
BENCHMARK(BM_ThreeRoundsOfVisits)->Unit(benchmark::kMillisecond)->Iterations(1);

// One frame of a scene without drawing pixels: the frame clock's advance and the draw list.
// Between the frames, and not timed, the frame's sound plays and its ends are delivered.
void BM_SceneFrame(benchmark::State& state) {
  const game::AnimalRow& row = game::AnimalTable::rows()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(row.names.name);
  Game* g = game(state);
  if (!g) return;
  if (!g->show(row.names.modelKey)) {
    state.SkipWithError("the scene never handed back");
    return;
  }
  g->runFrames(30);
  engine::DrawList list;
  engine::Renderer* renderer = g->runtime().renderer();
  for (auto _ : state) {
    const auto begin = Clock::now();
    game::AppClock::clock().advanceTime(FRAME_SECONDS);
    renderer->buildDrawList(g->runtime().engine()->stage(), list);
    benchmark::DoNotOptimize(list.quadCount());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    g->sound.pass(FRAME_SECONDS);
    engine::MainThreadQueue::drain();
  }
  state.counters["quads"] = static_cast<double>(list.quadCount());
  g->hide(row.names.modelKey);
}
BENCHMARK(BM_SceneFrame)->DenseRange(0, 13)->Unit(benchmark::kMicrosecond)->Repetitions(3)->UseManualTime()
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_game.reset();  // the game's teardown, and every static service reset
  return 0;
}
