#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/support/ScopedEnvironment.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr int RATE = 48000;
constexpr std::size_t MS = RATE / 1000;  // frames per millisecond

// A mixer on a null backend that the test pulls by hand, and a 100 ms ramp whose samples
// tell which frame played.
class MixerTest : public ::testing::Test {
 protected:
  MixerTest() {
    auto backend = std::make_unique<NullAudioBackend>(RATE);
    m_backend = backend.get();
    m_mixer = std::make_unique<Mixer>(std::move(backend));
    MainThreadQueue::drain();  // nothing left over from another test
  }
  ~MixerTest() override {
    m_mixer.reset();
    MainThreadQueue::drain();
  }

  std::vector<float> pull(std::size_t frames) { return m_backend->pull(static_cast<int>(frames)); }
  // The ramp frame each output frame came from (-1 for silence).
  std::vector<long> framesPlayed(std::size_t frames, float volume = 1) {
    const auto out = pull(frames);
    std::vector<long> played(frames);
    for (std::size_t i = 0; i < frames; ++i) played[i] = rampFrame(out[2 * i] / volume, m_ramp->frames());
    return played;
  }
  Channel play(double startMs = 0, int loops = 0, float volume = 1) {
    auto channel = m_mixer->play(m_ramp, startMs, loops, volume);
    EXPECT_TRUE(channel.has_value());
    return *channel;
  }

  NullAudioBackend* m_backend = nullptr;
  std::unique_ptr<Mixer> m_mixer;
  SoundPtr m_ramp = ramp(100 * MS, RATE);
};

}  // namespace

TEST_F(MixerTest, PlaysFromTheStartPositionAndCountsPosition) {
  Channel ch = play(25);
  EXPECT_TRUE(ch.isPlaying());
  EXPECT_DOUBLE_EQ(ch.position(), 25.0);
  const auto played = framesPlayed(10 * MS);
  for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], static_cast<long>(25 * MS + i)) << i;
  EXPECT_DOUBLE_EQ(ch.position(), 35.0);
  const auto out = pull(1);
  EXPECT_EQ(out[1], -out[0]) << "left and right stay apart";
}

// The sound service resumes a position like 1234.7 ms at the whole millisecond below it; the
// mixer itself cuts to the frame at or below what it is given.
TEST_F(MixerTest, StartPositionsCutDownToAFrame) {
  struct Case {
    double startMs;
    double position;
  };
  for (const Case c : {Case{12.0, 12.0}, Case{12.7, 12.6875}, Case{0.01, 0.0}, Case{-5, 0}, Case{NAN, 0},
                       Case{1e9, 100.0}}) {
    Channel ch = play(c.startMs);
    EXPECT_DOUBLE_EQ(ch.position(), c.position) << c.startMs;
    ch.stop();
  }
}

TEST_F(MixerTest, LoopCountsMeanPassesInAll) {
  struct Case {
    int loops;
    int passes;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{-3, 1}, Case{3, 3}}) {
    int completions = 0;
    Channel ch = play(0, c.loops);
    ch.setOnComplete([&] { ++completions; });
    const auto played = framesPlayed(static_cast<std::size_t>(c.passes + 1) * 100 * MS);
    for (std::size_t i = 0; i < played.size(); ++i) {
      const long expected = i < static_cast<std::size_t>(c.passes) * 100 * MS ? static_cast<long>(i % (100 * MS)) : -1;
      ASSERT_EQ(played[i], expected) << "loops " << c.loops << " frame " << i;
    }
    EXPECT_FALSE(ch.isPlaying());
    MainThreadQueue::drain();
    EXPECT_EQ(completions, 1) << c.loops;
  }
}

TEST_F(MixerTest, LoopForeverNeverEndsAndLaterPassesStartAtZero) {
  bool completed = false;
  Channel ch = play(60, Mixer::LOOP_FOREVER);
  ch.setOnComplete([&] { completed = true; });
  const auto played = framesPlayed(40 * MS + 250 * MS);
  for (std::size_t i = 0; i < 40 * MS; ++i) ASSERT_EQ(played[i], static_cast<long>(60 * MS + i));
  for (std::size_t i = 40 * MS; i < played.size(); ++i) ASSERT_EQ(played[i], static_cast<long>((i - 40 * MS) % (100 * MS)));
  EXPECT_DOUBLE_EQ(ch.position(), 50.0) << "position within the current pass";
  MainThreadQueue::drain();
  EXPECT_FALSE(completed);
  EXPECT_TRUE(ch.isPlaying());
}

// Pause and resume of a looped background sound: frozen mid-pass at a position between two
// milliseconds, resumed from the whole millisecond below at the frozen volume.
TEST_F(MixerTest, FrozenLoopResumesFromItsPositionThenLoopsWithoutAGap) {
  Channel ch = play(0, Mixer::LOOP_FOREVER, 0.8f);
  pull(130 * MS + 17);  // a pass and a bit
  const double frozenAt = ch.position();
  const float frozenVolume = ch.volume();
  EXPECT_NEAR(frozenAt, 30.354, 0.001);
  EXPECT_FLOAT_EQ(frozenVolume, 0.8f);
  ch.stop();
  EXPECT_EQ(pull(10 * MS), std::vector<float>(20 * MS, 0.0f)) << "silent while frozen";

  // One channel that finishes the pass and loops on from the start.
  Channel resumed = *m_mixer->play(m_ramp, std::floor(frozenAt), Mixer::LOOP_FOREVER, frozenVolume);
  EXPECT_DOUBLE_EQ(resumed.position(), 30.0);
  const auto played = framesPlayed(70 * MS + 100 * MS, 0.8f);
  for (std::size_t i = 0; i < played.size(); ++i)
    ASSERT_EQ(played[i], static_cast<long>((30 * MS + i) % (100 * MS))) << "gap or jump at output frame " << i;
  resumed.stop();
}

// The sound service's own way: the rest of the pass once, and on its completion (at the
// next drain) a new looped channel from 0.
TEST_F(MixerTest, ResumedPassThenRestartOnCompletion) {
  std::optional<Channel> looped;
  Channel rest = play(40, 0);
  rest.setOnComplete([&] { looped = m_mixer->play(m_ramp, 0, Mixer::LOOP_FOREVER); });
  const auto first = framesPlayed(60 * MS + 5 * MS);
  for (std::size_t i = 0; i < 60 * MS; ++i) ASSERT_EQ(first[i], static_cast<long>(40 * MS + i));
  for (std::size_t i = 60 * MS; i < first.size(); ++i) ASSERT_EQ(first[i], -1);
  EXPECT_FALSE(looped) << "completion waits for the drain";
  MainThreadQueue::drain();
  ASSERT_TRUE(looped);
  const auto next = framesPlayed(150 * MS);
  for (std::size_t i = 0; i < next.size(); ++i) ASSERT_EQ(next[i], static_cast<long>(i % (100 * MS)));
}

TEST_F(MixerTest, VolumeScalesAndIsClamped) {
  Channel ch = play(0, Mixer::LOOP_FOREVER, 0.5f);
  auto out = pull(MS);
  const float full = m_ramp->sample(0, 0);
  EXPECT_FLOAT_EQ(out[0], 0.5f * full);
  ch.setVolume(0.25f);
  EXPECT_FLOAT_EQ(ch.volume(), 0.25f);
  out = pull(MS);
  EXPECT_FLOAT_EQ(out[0], 0.25f * m_ramp->sample(MS, 0));
  struct Case {
    float given, kept;
  };
  for (const Case c : {Case{-1, 0}, Case{2, 1}, Case{NAN, 0}, Case{0.3f, 0.3f}}) {
    ch.setVolume(c.given);
    EXPECT_FLOAT_EQ(ch.volume(), c.kept) << c.given;
  }
  EXPECT_FLOAT_EQ(m_mixer->play(m_ramp, 0, 0, 7)->volume(), 1.0f);
}

// Voices add up; a sum over full scale is held under it, even one that starts loud at once.
TEST_F(MixerTest, VoicesSumAndALoudSumStaysUnderFullScale) {
  auto loud = std::make_shared<Sound>(std::vector<float>(2 * MS * 2, 0.7f), RATE);
  m_mixer->play(loud, 0, 0, 1);
  m_mixer->play(loud, 0, 0, 0.2f);
  auto out = pull(MS);
  EXPECT_NEAR(out[0], 0.7f + 0.14f, 2.0 / 32768);  // sounds are stored in 16 bits
  m_mixer->play(loud, 0, 0, 1);
  out = pull(MS);
  for (const float v : out) {
    ASSERT_LE(v, Limiter::CEILING);
    ASSERT_GT(v, 0.9f) << "held at the ceiling, not pushed far below it";
  }
}

// The sum of loud tones, pulled in blocks of several sizes (one longer than the limiter
// takes at once): never at full scale, and the gain moves by small steps, down ahead of each
// peak and back up once they pass; what follows alone plays exactly as summed again.
TEST_F(MixerTest, LoudTonesAreLimitedSmoothlyAndTheGainComesBack) {
  constexpr float AMPLITUDE = 0.8f;
  std::vector<SoundPtr> tones;
  for (const double hz : {110.0, 220.0, 330.0, 550.0})
    tones.push_back(std::make_shared<Sound>(sine(hz, 0.5, RATE, AMPLITUDE, 2), RATE));
  const SoundPtr after = std::make_shared<Sound>(sine(440, 2.5, RATE, 0.9f, 2), RATE);
  for (const int block : {480, 1024, 3000}) {
    for (const auto& tone : tones) m_mixer->play(tone);
    std::vector<float> out;
    while (out.size() < 2 * tones[0]->frames()) {
      const auto part = pull(static_cast<std::size_t>(block));
      out.insert(out.end(), part.begin(), part.end());
    }
    MainThreadQueue::drain();
    double previousGain = -1, lowestGain = 1;
    float peak = 0;
    for (std::size_t f = 0; f < tones[0]->frames(); ++f) {
      double sum = 0;
      for (const auto& tone : tones) sum += tone->sample(f, 0);
      peak = std::max(peak, std::fabs(out[2 * f]));
      ASSERT_LT(std::fabs(out[2 * f]), Limiter::CEILING + 1e-6f) << "block " << block << " frame " << f;
      if (std::fabs(sum) < 0.1) {
        previousGain = -1;  // too near zero to read the gain from
        continue;
      }
      const double gain = out[2 * f] / sum;
      lowestGain = std::min(lowestGain, gain);
      if (previousGain >= 0) {
        ASSERT_LT(std::fabs(gain - previousGain), 0.01) << "block " << block << " frame " << f;
      }
      previousGain = gain;
    }
    EXPECT_GT(peak, 0.9f * Limiter::CEILING) << "limited to the ceiling, not far below";
    EXPECT_LT(lowestGain, 0.5) << "the tones were over full scale";

    m_mixer->play(after);
    const std::size_t recovered = static_cast<std::size_t>(Limiter::RELEASE_MS * 10) * MS;
    pull(recovered);
    const auto alone = pull(after->frames() - recovered);
    for (std::size_t f = 0; f < after->frames() - recovered; ++f)
      ASSERT_EQ(alone[2 * f], after->sample(recovered + f, 0)) << "block " << block << " frame " << f;
    MainThreadQueue::drain();
  }
}

// Under the limiter's ceiling nothing changes: one sound at its own level, at a lower volume,
// or a few quiet ones together come out exactly as summed.
TEST_F(MixerTest, AMixUnderTheCeilingPassesUnchanged) {
  struct Case {
    const char* name;
    std::vector<float> amplitudes;  // one sound each, at volume 1
    float volume;
  };
  const std::vector<Case> cases = {{"a voice at its own peak", {0.9f}, 1},
                                   {"just under the ceiling", {0.94f}, 1},
                                   {"a loud sound turned down", {0.9f}, 0.5f},
                                   {"three quiet sounds", {0.3f, 0.3f, 0.3f}, 1}};
  for (const Case& c : cases) {
    std::vector<SoundPtr> sounds;
    for (std::size_t i = 0; i < c.amplitudes.size(); ++i) {
      sounds.push_back(std::make_shared<Sound>(sine(220.0 * static_cast<double>(i + 1), 0.2, RATE, c.amplitudes[i], 2), RATE));
      m_mixer->play(sounds.back(), 0, 0, c.volume);
    }
    const auto out = pull(sounds[0]->frames());
    for (std::size_t f = 0; f < sounds[0]->frames(); ++f) {
      float sum = 0;
      for (const auto& sound : sounds) sum += sound->sample(f, 0) * c.volume;
      ASSERT_EQ(out[2 * f], sum) << c.name << " frame " << f;
    }
    MainThreadQueue::drain();
  }
}

TEST_F(MixerTest, StopSilencesAtOnceAndNeverCompletes) {
  int completions = 0;
  Channel ch = play();
  ch.setOnComplete([&] { ++completions; });
  pull(10 * MS);
  ch.stop();
  EXPECT_FALSE(ch.isPlaying());
  EXPECT_EQ(ch.position(), 0.0);
  EXPECT_EQ(pull(200 * MS), std::vector<float>(400 * MS, 0.0f));
  MainThreadQueue::drain();
  EXPECT_EQ(completions, 0);
  ch.stop();  // twice is harmless
}

// Stopping a sound that has ended but whose completion is not yet delivered drops the
// completion (the sound service stops watching a channel when it stops it).
TEST_F(MixerTest, StopAfterTheEndBeforeTheDrainDropsTheCompletion) {
  int completions = 0;
  Channel ch = play(90);
  ch.setOnComplete([&] { ++completions; });
  pull(20 * MS);
  EXPECT_FALSE(ch.isPlaying());
  EXPECT_DOUBLE_EQ(ch.position(), 100.0) << "an ended sound reads its length until delivered";
  ch.stop();
  MainThreadQueue::drain();
  EXPECT_EQ(completions, 0);
}

// A handle of a finished play must not reach the next sound on the same voice.
TEST_F(MixerTest, StaleHandlesDoNotReachTheVoicesNextSound) {
  Channel old = play(95);
  pull(10 * MS);
  MainThreadQueue::drain();  // delivered: the voice is free again
  Channel next = play(0, Mixer::LOOP_FOREVER, 0.6f);
  EXPECT_NE(old, next);
  old.stop();
  old.setVolume(0);
  old.setOnComplete([] { FAIL() << "stale"; });
  EXPECT_TRUE(next.isPlaying());
  EXPECT_FLOAT_EQ(next.volume(), 0.6f);
  EXPECT_FALSE(old.isPlaying());
  EXPECT_EQ(old.volume(), 0.0f);
}

// Completion reaches the game on the main thread at a later drain: never inside play, stop
// or the mixing call, exactly once, and a completion may play again.
TEST_F(MixerTest, CompletionOnlyAtADrainAndOnlyOnce) {
  std::vector<int> order;
  Channel a = play(95);
  a.setOnComplete([&] { order.push_back(1); });
  Channel b = play(98);
  b.setOnComplete([&] {
    order.push_back(2);
    m_mixer->play(m_ramp, 99);  // playing from a completion is fine
  });
  pull(10 * MS);
  EXPECT_TRUE(order.empty()) << "not inside the mixing call";
  play(0).stop();
  EXPECT_TRUE(order.empty()) << "not inside play or stop";
  MainThreadQueue::drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  MainThreadQueue::drain();
  pull(10 * MS);
  MainThreadQueue::drain();
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(MixerTest, ACompletionThatThrowsIsTracedAndTheOthersStillRun) {
  TraceCapture traces;
  bool second = false;
  play(99).setOnComplete([] { throw std::runtime_error("boom"); });
  play(99).setOnComplete([&] { second = true; });
  pull(5 * MS);
  MainThreadQueue::drain();
  EXPECT_TRUE(second);
  EXPECT_TRUE(traces.contains("boom"));
}

TEST_F(MixerTest, NoFreeVoiceGivesNoChannelUntilOneIsDelivered) {
  TraceCapture traces;
  std::vector<Channel> channels;
  channels.push_back(play(99, 0));  // ends after 1 ms
  for (int i = 1; i < Mixer::VOICES; ++i) channels.push_back(play(0, Mixer::LOOP_FOREVER));
  EXPECT_FALSE(m_mixer->play(m_ramp).has_value());
  EXPECT_TRUE(traces.contains("voices are busy"));
  pull(5 * MS);
  EXPECT_FALSE(m_mixer->play(m_ramp).has_value()) << "an ended voice waits for its completion to be delivered";
  MainThreadQueue::drain();
  EXPECT_TRUE(m_mixer->play(m_ramp).has_value());
  channels[1].stop();
  EXPECT_TRUE(m_mixer->play(m_ramp).has_value()) << "a stopped voice is free at once";
  EXPECT_FALSE(m_mixer->play(m_ramp).has_value());
  m_mixer->stopAll();
  for (int i = 0; i < Mixer::VOICES; ++i) EXPECT_TRUE(m_mixer->play(m_ramp).has_value());
}

TEST_F(MixerTest, StopAllSilencesEverythingWithoutCompletions) {
  int completions = 0;
  for (int i = 0; i < 5; ++i) play(i * 10.0, i % 2 ? Mixer::LOOP_FOREVER : 0).setOnComplete([&] { ++completions; });
  pull(MS);
  m_mixer->stopAll();
  EXPECT_EQ(pull(300 * MS), std::vector<float>(600 * MS, 0.0f));
  MainThreadQueue::drain();
  EXPECT_EQ(completions, 0);
}

TEST_F(MixerTest, SoundsItCannotPlayGiveNoChannel) {
  TraceCapture traces;
  EXPECT_FALSE(m_mixer->play(nullptr).has_value());
  EXPECT_FALSE(m_mixer->play(ramp(100, 44100)).has_value());
  EXPECT_TRUE(traces.contains("44100"));
}

// An empty sound, even looped forever, ends at once instead of spinning the mixer; so does
// a start past the end of a sound played once.
TEST_F(MixerTest, EmptyOrPastTheEndSoundsEnd) {
  int completions = 0;
  auto empty = std::make_shared<Sound>(std::vector<float>{}, RATE);
  m_mixer->play(empty, 0, Mixer::LOOP_FOREVER)->setOnComplete([&] { ++completions; });
  play(500).setOnComplete([&] { ++completions; });
  EXPECT_EQ(pull(MS), std::vector<float>(2 * MS, 0.0f));
  MainThreadQueue::drain();
  EXPECT_EQ(completions, 2);
}

// A mixer that goes away with a completion still queued leaves a harmless task behind.
TEST_F(MixerTest, DrainAfterTheMixerIsGone) {
  bool called = false;
  play(99).setOnComplete([&] { called = true; });
  pull(5 * MS);
  m_mixer.reset();
  MainThreadQueue::drain();
  EXPECT_FALSE(called);
}

// Without a sound device the mixer runs silent in real time: sounds still end and complete.
TEST(MixerOpen, WithoutADeviceItRunsSilentButOnTime) {
  TraceCapture traces;
  std::unique_ptr<Mixer> mixer;
  {
    pellowin::testing::ScopedEnvironment noDriver("SDL_AUDIODRIVER", "no-such-driver");
    mixer = Mixer::open();
    // The device opens in the background: its outcome is known before the driver is restored.
    ASSERT_NE(mixer, nullptr);
    EXPECT_FALSE(mixer->isHeard());
  }
  EXPECT_EQ(traces.lines().size(), 1u);
  EXPECT_TRUE(traces.contains("runs silent"));

  bool completed = false;
  const auto started = std::chrono::steady_clock::now();
  mixer->play(ramp(30 * MS, RATE))->setOnComplete([&] { completed = true; });
  while (!completed && std::chrono::steady_clock::now() - started < std::chrono::seconds(5)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MainThreadQueue::drain();
  }
  EXPECT_TRUE(completed);
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(25)) << "not faster than real time";
}

// The device thread mixes while the main thread plays, stops, sets volumes and reads
// positions (run under the sanitizers, this is where a shared-state fault would show).
TEST(MixerThreads, MainThreadCallsWhileTheDeviceMixes) {
  TraceCapture traces;  // the voices run full at times
  auto mixer = std::make_unique<Mixer>(std::make_unique<NullAudioBackend>(RATE, true));
  auto sound = ramp(5 * MS, RATE);
  std::vector<Channel> channels;
  int completions = 0;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
    if (auto ch = mixer->play(sound, i % 5, i % 3)) {
      ch->setOnComplete([&] { ++completions; });
      channels.push_back(*ch);
    }
    for (auto& ch : channels) {
      ch.setVolume(static_cast<float>(i % 10) / 10);
      (void)ch.position();
    }
    if (i % 7 == 0 && !channels.empty()) channels.front().stop();
    if (channels.size() > 40) channels.erase(channels.begin(), channels.begin() + 20);
    MainThreadQueue::drain();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  mixer.reset();
  MainThreadQueue::drain();
  EXPECT_GT(completions, 0);
}
