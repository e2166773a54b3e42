// Mixing cost: 32 looped channels at 48 kHz stereo, mixed in device-sized blocks. The
// "core%" counter is the time to mix one second of audio over one second (goal: at most 2).
// Quiet channels sum to under the limiter's ceiling; loud ones keep it limiting throughout.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"

using namespace engine;

static void mixOneSecondOf32Channels(benchmark::State& state, float amplitude) {
  constexpr int RATE = 48000;
  constexpr int BLOCK = 1024;
  auto backend = std::make_unique<NullAudioBackend>(RATE);
  Mixer mixer(std::move(backend));
  // Sounds of different lengths, so voices wrap at different places.
  std::vector<SoundPtr> sounds;
  for (int i = 0; i < Mixer::VOICES; ++i) {
    std::vector<float> s(static_cast<std::size_t>(RATE / 2 + i * 997) * 2);
    for (std::size_t f = 0; f < s.size(); ++f) s[f] = amplitude * std::sin(0.01f * static_cast<float>(f) * (i + 1));
    sounds.push_back(std::make_shared<Sound>(std::move(s), RATE));
    mixer.play(sounds.back(), i * 3.0, Mixer::LOOP_FOREVER, 0.9f);
  }
  std::vector<float> out(BLOCK * 2);
  double seconds = 0;
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    for (int done = 0; done < RATE; done += BLOCK) mixer.render(out.data(), BLOCK);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  // Time to mix one second of audio over that second, as a percentage of one core.
  state.counters["core%"] = 100.0 * seconds / static_cast<double>(state.iterations());
}

static void BM_MixOneSecond32Channels(benchmark::State& state) { mixOneSecondOf32Channels(state, 0.02f); }
BENCHMARK(BM_MixOneSecond32Channels)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

static void BM_MixOneSecond32LoudChannels(benchmark::State& state) { mixOneSecondOf32Channels(state, 0.2f); }
BENCHMARK(BM_MixOneSecond32LoudChannels)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
