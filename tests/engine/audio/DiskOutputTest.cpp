// The mixer's real output through SDL's "disk" audio driver, which writes the device stream
// as raw float32 stereo to a file: what a speaker would have played.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SdlAudioBackend.h"
#include "tests/support/FileContent.h"
#include "tests/support/ScopedEnvironment.h"

using namespace engine;
using namespace engine::test;
using pellowin::testing::ScopedEnvironment;

namespace {

constexpr int RATE = 48000;
constexpr float VOLUME = 0.5f;

bool waitFor(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

std::vector<float> readFloats(const std::filesystem::path& path) {
  const std::string bytes = pellowin::testing::readFile(path);
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  return out;
}

// Output frames from `at` that equal the tone from frame `toneFrom` at VOLUME, on both sides.
std::size_t matchingRun(const std::vector<float>& out, std::size_t at, const Sound& tone, std::size_t toneFrom) {
  std::size_t n = 0;
  while ((at + n) * 2 + 1 < out.size() && toneFrom + n < tone.frames()) {
    const float want = VOLUME * tone.sample(toneFrom + n, 0);
    if (std::fabs(out[(at + n) * 2] - want) > 1e-6f || std::fabs(out[(at + n) * 2 + 1] - want) > 1e-6f) break;
    ++n;
  }
  return n;
}

// First output frame from `from` where the tone from `toneFrom` plays for at least 10 ms.
std::optional<std::size_t> findTone(const std::vector<float>& out, std::size_t from, const Sound& tone,
                                    std::size_t toneFrom) {
  for (std::size_t at = from; at * 2 < out.size(); ++at)
    if (matchingRun(out, at, tone, toneFrom) >= RATE / 100) return at;
  return std::nullopt;
}

}  // namespace

// A tone at half volume, stopped after about 200 ms, silence, then resumed from the whole
// millisecond below where it stopped: the speaker hears the same wave go on from there.
TEST(DiskOutput, ToneStopAndResumeAsTheSpeakerGetsThem) {
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "another test left SDL audio open";
  const auto file = std::filesystem::temp_directory_path() / ("pellowin_disk_audio_" + std::to_string(getpid()) + ".raw");
  const auto tone = Sound::decode(encode(sine(440, 1.0, RATE, 0.8f), 1, RATE, SF_FORMAT_WAV | SF_FORMAT_FLOAT), RATE,
                                  "tone");
  ASSERT_NE(tone, nullptr);

  double stoppedAt = 0, resumedAt = 0;
  {
    std::unique_ptr<SdlAudioBackend> backend;
    {  // SDL reads these when the device opens
      ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
      ScopedEnvironment path("SDL_DISKAUDIOFILE", file.string());
      backend = SdlAudioBackend::open(RATE);
    }
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(backend->driver(), "disk");
    Mixer mixer(std::move(backend));
    ASSERT_EQ(mixer.rate(), RATE);

    Channel first = *mixer.play(tone, 0, 0, VOLUME);
    ASSERT_TRUE(waitFor([&] { return first.position() >= 200; }));
    stoppedAt = first.position();
    first.stop();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    resumedAt = std::floor(stoppedAt);
    Channel resumed = *mixer.play(tone, resumedAt, 0, VOLUME);
    ASSERT_TRUE(waitFor([&] { return resumed.position() >= resumedAt + 200; }));
  }  // closing the device ends the file
  const auto out = readFloats(file);
  std::filesystem::remove(file);
  ASSERT_GT(out.size(), 2u * RATE / 2);

  const auto firstAt = findTone(out, 0, *tone, 0);
  ASSERT_TRUE(firstAt) << "the tone at half volume is not in the output";
  const std::size_t firstRun = matchingRun(out, *firstAt, *tone, 0);
  const auto stoppedFrame = static_cast<std::size_t>(stoppedAt * RATE / 1000);
  EXPECT_GE(firstRun, stoppedFrame);
  EXPECT_LE(firstRun, stoppedFrame + 2048) << "it stopped at most a device buffer after the call";

  const auto resumeFrame = static_cast<std::size_t>(resumedAt * RATE / 1000);
  const auto secondAt = findTone(out, *firstAt + firstRun, *tone, resumeFrame);
  ASSERT_TRUE(secondAt) << "the resumed tone is not in the output";
  for (std::size_t i = (*firstAt + firstRun) * 2; i < *secondAt * 2; ++i) ASSERT_EQ(out[i], 0.0f) << "not silent";
  EXPECT_GE(*secondAt - (*firstAt + firstRun), static_cast<std::size_t>(RATE / 20)) << "the pause is heard";
  EXPECT_GE(matchingRun(out, *secondAt, *tone, resumeFrame), static_cast<std::size_t>(RATE / 5));

  float peak = 0;
  for (std::size_t i = *firstAt * 2; i < (*firstAt + firstRun) * 2; ++i) peak = std::max(peak, std::fabs(out[i]));
  EXPECT_NEAR(peak, 0.8f * VOLUME, 0.001f);
}
