// Loading a folder of 200 PNGs (500 x 500 each, 50 megapixels in all) through the asset
// store, against decoding the same files one by one with IMG_Load on the main thread, and
// against the same decodes handed straight to the worker pool with no store around them.
//
//   Serial    the plain work: IMG_Load of every file in turn.
//   BarePool  the store's own worker step (read the file, decode, convert) as one pool job
//             per file, then wait: the best the pool can do.
//   Store     enqueue the folder, loadQueue, drain MainThreadQueue until completion.
//
// The store's overhead is what Store costs beyond BarePool: listing and resolving paths,
// batches and posting, draining results and creating textures on the main thread.
// main_thread_ms is the CPU time of the main thread inside the store's calls and in the
// drains that ran its tasks (thread CPU time, so time the main thread spends preempted on
// a busy machine does not count). The main loop drains every millisecond rather than at
// 60 Hz, so the figure is the store's throughput, not frame quantisation.
//
// Run with --benchmark_enable_random_interleaving=true on a shared machine, so that a
// change of load from elsewhere falls on all three alike.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/WorkerPool.h"
#include "engine/core/MainThreadQueue.h"

namespace fs = std::filesystem;

namespace {

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

constexpr int COUNT = 200;
constexpr int SIDE = 500;

// Smooth shapes with a little noise: compresses and decodes like painted art, not like
// a flat fill (too cheap) or white noise (too dear).
class Fixture {
 public:
  Fixture() {
    std::string pattern = (fs::temp_directory_path() / "pellowin_asset_bench_XXXXXX").string();
    m_root = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
    fs::create_directories(m_root / "pngs");
    std::mt19937 random(7);
    for (int i = 0; i < COUNT; ++i) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
      auto* px = static_cast<std::uint8_t*>(s->pixels);
      for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
          std::uint8_t* p = px + y * s->pitch + x * 4;
          const int dx = x - SIDE / 2, dy = y - SIDE / 2;
          p[0] = std::uint8_t((x + i * 3) ^ (random() & 3));
          p[1] = std::uint8_t(y + (random() & 3));
          p[2] = std::uint8_t(((dx * dx + dy * dy) >> 7) + i);
          p[3] = dx * dx + dy * dy < (SIDE / 2) * (SIDE / 2) ? 255 : 0;
        }
      }
      const fs::path file = m_root / "pngs" / ("frame_" + std::to_string(1000 + i) + ".png");
      IMG_SavePNG(s, file.c_str());
      SDL_FreeSurface(s);
      m_files.push_back(file.string());
    }
  }
  ~Fixture() {
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }
  const fs::path& root() const { return m_root; }
  const std::vector<std::string>& files() const { return m_files; }

 private:
  fs::path m_root;
  std::vector<std::string> m_files;
};

const Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_SerialDecode(benchmark::State& state) {
  const auto& files = fixture().files();
  for (auto _ : state) {
    for (const auto& file : files) {
      SDL_Surface* s = IMG_Load(file.c_str());
      benchmark::DoNotOptimize(s);
      SDL_FreeSurface(s);
    }
  }
  state.counters["images"] = files.size();
}

void BM_BarePool(benchmark::State& state) {
  const auto& files = fixture().files();
  auto& pool = engine::WorkerPool::shared();
  for (auto _ : state) {
    // Kept to the end like a store keeps them: 200 live images cost memory the kernel
    // has to hand out, which an immediate free would hide.
    std::vector<engine::SurfaceHandle> kept(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      pool.submit([&kept, &files, i, &root = fixture().root()] {
        kept[i] = engine::AssetDecoder::decodeFile(engine::AssetKind::Texture, files[i], root, {}).surface;
      });
    }
    pool.waitIdle();
    state.PauseTiming();
    if (std::count(kept.begin(), kept.end(), nullptr)) state.SkipWithError("decode failed");
    kept.clear();
    state.ResumeTiming();
  }
  state.counters["threads"] = pool.threadCount();
}

void BM_Store(benchmark::State& state) {
  const auto& f = fixture();
  double mainSeconds = 0;
  for (auto _ : state) {
    engine::AssetStore store(1, f.root());
    bool done = false;
    std::size_t errors = 0;
    double t0 = threadCpuSeconds();
    store.enqueue("pngs");
    store.loadQueue([&] { done = true; }, [&](const std::string&, const std::string&) { ++errors; });
    mainSeconds += threadCpuSeconds() - t0;
    while (!done) {
      // A frame loop does other work between drains; sleeping stands for it, and keeps the
      // main thread from taking a core from the workers as a spinning loop would.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      t0 = threadCpuSeconds();
      engine::MainThreadQueue::drain();
      mainSeconds += threadCpuSeconds() - t0;
    }
    if (errors || store.getTextures("frame_").size() != COUNT) state.SkipWithError("load failed");
    state.PauseTiming();  // releasing 200 textures is not loading
    store.purge();
    state.ResumeTiming();
  }
  state.counters["main_thread_ms"] = benchmark::Counter(mainSeconds * 1e3 / double(state.iterations()));
}

BENCHMARK(BM_SerialDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(5);
BENCHMARK(BM_BarePool)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(9);
BENCHMARK(BM_Store)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5)->Repetitions(9);

}  // namespace
