#include <gtest/gtest.h>
#include <sndfile.h>

#include <chrono>
#include <algorithm>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "game/GameConst.h"
#include "game/core/controllers/SoundFreezer.h"
#include "game/core/processors/SoundProcessor.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/GameTestSupport.h"

using namespace game;
using engine::Channel;
using engine::MainThreadQueue;

namespace {

constexpr int RATE = engine::Sound::DEFAULT_RATE;
constexpr std::size_t MS = RATE / 1000;                // frames per millisecond
constexpr std::size_t RAMP_FRAMES = 100 * MS;          // "ramp": 100 ms, every frame told apart
constexpr std::size_t TONE_FRAMES = 200 * MS;          // "tone": 200 ms
constexpr std::size_t LONG_FRAMES = 2000 * MS;         // "longTone": 2 s

void writeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> sineWav(double seconds) {
  return engine::test::encode(engine::test::sine(440, seconds, RATE, 0.5f), 1, RATE, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

// A sound store as the app builds it: base sounds, with the voice store nested under
// "voiceAssets"; and the service on a mixer over a null backend that the test pulls by hand.
class SoundProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    support::resetAllServices();  // nothing left over from another test
    const auto base = m_folder.path() / "assets" / "baseSounds";
    writeFile(base / "tone.wav", sineWav(0.2));
    writeFile(base / "longTone.wav", sineWav(2.0));
    writeFile(base / "broken.wav", {'R', 'I', 'F', 'F', 0, 1, 2, 3, 'n', 'o', 'p', 'e'});
    const auto ramp = engine::test::ramp(RAMP_FRAMES, RATE);
    std::vector<float> rampSamples;
    for (std::size_t f = 0; f < ramp->frames(); ++f)
      for (int c = 0; c < 2; ++c) rampSamples.push_back(ramp->sample(f, c));
    writeFile(base / "ramp.wav", engine::test::encode(rampSamples, 2, RATE, SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    writeFile(m_folder.path() / "voices" / "hello.wav", sineWav(0.1));

    m_store = std::make_shared<engine::AssetStore>(1.0f, m_folder.path());
    m_store->enqueue("assets/baseSounds");
    auto voices = std::make_shared<engine::AssetStore>(1.0f, m_folder.path());
    voices->enqueue("voices");
    m_store->enqueue(voices, GameConst::VOICE_ASSETS);
    {
      engine::test::TraceCapture traces;
      ASSERT_TRUE(support::loadAndWait(*m_store));
      ASSERT_TRUE(traces.contains("broken.wav"));  // refused by the decoder, so never held
    }

    auto backend = std::make_unique<engine::NullAudioBackend>(RATE);
    m_backend = backend.get();
    SoundProcessor::setMixer(std::make_unique<engine::Mixer>(std::move(backend)));
    SoundProcessor::setIsFreezable(true);
    SoundProcessor::init(m_store);
  }
  void TearDown() override { support::resetAllServices(); }

  // Mixes `frames` frames, then delivers what ended, as the next frame of the app would.
  std::vector<float> pull(std::size_t frames) {
    auto out = m_backend->pull(static_cast<int>(frames));
    MainThreadQueue::drain();
    return out;
  }
  static bool silent(const std::vector<float>& out) {
    return std::all_of(out.begin(), out.end(), [](float v) { return v == 0.0f; });
  }
  static Channel sounding(const std::string& name) {
    auto channel = SoundFreezer::getChannelByName(name);
    EXPECT_TRUE(channel.has_value()) << name;
    return channel.value();  // throws, failing the test, when absent
  }
  // The ramp frame each output frame came from (-1 for silence).
  std::vector<long> rampFramesPlayed(std::size_t frames) {
    const auto out = pull(frames);
    std::vector<long> played(frames);
    for (std::size_t i = 0; i < frames; ++i) played[i] = engine::test::rampFrame(out[2 * i], RAMP_FRAMES);
    return played;
  }

  support::TempFolder m_folder;
  engine::AssetStorePtr m_store;
  engine::NullAudioBackend* m_backend = nullptr;
};

// Base sounds and voice sounds alike are found by name; a voice only while its set is nested.
TEST_F(SoundProcessorTest, FindsBaseAndVoiceSoundsByName) {
  EXPECT_TRUE(SoundProcessor::isSound("tone"));
  EXPECT_TRUE(SoundProcessor::isSound("hello"));
  SoundProcessor::playSound("hello");
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("hello"));
  EXPECT_FALSE(silent(pull(10 * MS)));

  m_store->removeStore(GameConst::VOICE_ASSETS);
  EXPECT_FALSE(SoundProcessor::isSound("hello"));
  SoundProcessor::stopSound("hello");
  SoundProcessor::playSound("hello");
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("hello"));
  EXPECT_TRUE(silent(pull(10 * MS)));
}

// Names the store does not hold, and a file that does not decode, play and register nothing;
// stopping and fading them does nothing.
TEST_F(SoundProcessorTest, UnknownOrUndecodableNamesDoNothing) {
  SoundProcessor::playSound("tone", true);
  for (const std::string name : {"", "missing", "tone.wav", "baseSounds/tone", "broken"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SoundProcessor::isSound(name));
    SoundProcessor::playSound(name);
    SoundProcessor::playSound(name, true);
    EXPECT_FALSE(SoundProcessor::isSoundPlaying(name));
    SoundProcessor::stopSound(name);
    SoundProcessor::stopSoundByFade(name, 0);
  }
  SoundProcessor::advance(1);
  EXPECT_EQ(SoundFreezer::size(), 1u);
  EXPECT_EQ(sounding("tone").volume(), 1.0f);  // untouched by the stops and fades above
}

// Sounds decoded at another rate than the mixer's are refused by the mixer: nothing is
// registered as playing what cannot be heard.
TEST_F(SoundProcessorTest, SoundTheMixerRefusesIsNotRegistered) {
  auto other = std::make_shared<engine::AssetStore>(1.0f, m_folder.path());
  other->setSoundRate(RATE / 2);
  other->enqueue("assets/baseSounds/tone.wav");
  ASSERT_TRUE(support::loadAndWait(*other));
  SoundProcessor::init(other);
  engine::test::TraceCapture traces;
  SoundProcessor::playSound("tone");
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));
  EXPECT_TRUE(traces.contains("does not play"));
}

// Two plays of one name make two entries; a stop or a fade reaches only the older one, and
// the name counts as playing until both are gone.
TEST_F(SoundProcessorTest, TwoPlaysOfOneNameReachTheOldestFirst) {
  for (const bool byFade : {false, true}) {
    SCOPED_TRACE(byFade ? "fade" : "stop");
    SoundProcessor::playSound("tone");
    const Channel older = sounding("tone");
    pull(50 * MS);
    SoundProcessor::playSound("tone");
    ASSERT_EQ(SoundFreezer::size(), 2u);

    if (byFade) {
      SoundProcessor::stopSoundByFade("tone", 0.05);
      SoundProcessor::advance(0.05);
      SoundProcessor::stopSoundByFade("tone", 0.05);  // the older one again
      SoundProcessor::advance(0.05);
      EXPECT_EQ(older.volume(), 0.0f);
      EXPECT_EQ(SoundFreezer::size(), 2u);  // faded, still registered
      SoundProcessor::stopSound("tone");    // drop the older one to reach the newer
    } else {
      SoundProcessor::stopSound("tone");
      EXPECT_FALSE(older.isPlaying());
    }
    ASSERT_EQ(SoundFreezer::size(), 1u);
    const Channel newer = sounding("tone");
    EXPECT_NE(newer, older);
    EXPECT_TRUE(newer.isPlaying());
    EXPECT_EQ(newer.volume(), 1.0f);
    EXPECT_DOUBLE_EQ(newer.position(), 0.0);  // the one that started 50 ms later
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));

    pull(TONE_FRAMES);
    EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));
  }
}

// Both copies end by themselves: the older leaves first, the name stays playing until the
// newer ends too.
TEST_F(SoundProcessorTest, OverlappingCopiesLeaveInTheOrderTheyEnd) {
  SoundProcessor::playSound("tone");
  pull(50 * MS);
  SoundProcessor::playSound("tone");
  pull(TONE_FRAMES - 50 * MS);
  EXPECT_EQ(SoundFreezer::size(), 1u);
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
  pull(50 * MS);
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));
}

// A fade silences the sound but leaves it registered until it ends by itself; a looped one
// thus stays registered, silent, until it is stopped.
TEST_F(SoundProcessorTest, FadedSoundStaysPlayingUntilItEnds) {
  SoundProcessor::playSound("tone");
  SoundProcessor::playSound("ramp", true);
  SoundProcessor::stopSoundByFade("tone", 0.05);
  SoundProcessor::stopSoundByFade("ramp");  // the default half second
  SoundProcessor::advance(0.025);
  EXPECT_NEAR(sounding("tone").volume(), 0.5f, 1e-5);
  SoundProcessor::advance(0.5);
  EXPECT_EQ(sounding("tone").volume(), 0.0f);
  EXPECT_EQ(sounding("ramp").volume(), 0.0f);

  EXPECT_TRUE(silent(pull(100 * MS)));
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
  pull(TONE_FRAMES - 100 * MS);
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));

  EXPECT_TRUE(silent(pull(3 * RAMP_FRAMES)));
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("ramp"));
  SoundProcessor::stopSound("ramp");
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("ramp"));
}

// Freeze silences every sound, registered or not, and keeps the registry; unfreeze resumes
// each registered sound at the volume it had, and a sound played once then ends.
TEST_F(SoundProcessorTest, FreezeKeepsEntriesAndSilencesEverything) {
  SoundProcessor::playSound("tone", false, 0.25f);
  SoundProcessor::setIsFreezable(false);
  SoundProcessor::playSound("longTone");  // heard, never registered
  SoundProcessor::setIsFreezable(true);
  pull(50 * MS);

  SoundProcessor::freeze();
  EXPECT_TRUE(silent(pull(10 * MS)));
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("longTone"));

  SoundProcessor::unFreeze();
  const Channel resumed = sounding("tone");
  EXPECT_EQ(resumed.volume(), 0.25f);
  EXPECT_DOUBLE_EQ(resumed.position(), 50.0);
  pull(TONE_FRAMES - 50 * MS - 1);
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
  pull(1);
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));
  EXPECT_TRUE(silent(pull(10 * MS)));  // the unregistered sound did not come back
}

// A pause during a fade ends the fade: the sound resumes at the volume the fade had reached,
// stays there, and plays to its end.
TEST_F(SoundProcessorTest, FreezeDuringFadeResumesAtTheVolumeReached) {
  SoundProcessor::playSound("longTone");
  SoundProcessor::stopSoundByFade("longTone", 1.0);
  SoundProcessor::advance(0.5);
  const float reached = sounding("longTone").volume();
  EXPECT_NEAR(reached, 0.5f, 1e-5);

  SoundProcessor::freeze();
  SoundProcessor::unFreeze();
  const Channel resumed = sounding("longTone");
  EXPECT_EQ(resumed.volume(), reached);
  SoundProcessor::advance(2.0);
  EXPECT_EQ(resumed.volume(), reached);
  EXPECT_FALSE(silent(pull(10 * MS)));

  pull(LONG_FRAMES);
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("longTone"));
}

// A position with a fraction of a millisecond resumes at the whole millisecond below it.
TEST_F(SoundProcessorTest, ResumeCutsThePositionToWholeMilliseconds) {
  SoundProcessor::playSound("longTone");
  pull(59266);  // 1234.708 ms
  ASSERT_NEAR(sounding("longTone").position(), 1234.7, 0.01);
  SoundProcessor::freeze();
  SoundProcessor::unFreeze();
  EXPECT_DOUBLE_EQ(sounding("longTone").position(), 1234.0);
}

// A looped sound frozen mid-pass plays the rest of that pass and then loops from its
// beginning, with no gap in the sound and none in the registry; a second freeze in a later
// pass resumes within that pass.
TEST_F(SoundProcessorTest, LoopFrozenMidPassFinishesThePassThenLoopsWithoutGap) {
  SoundProcessor::playSound("ramp", true);
  pull(1500);  // 31.25 ms
  SoundProcessor::freeze();
  SoundProcessor::unFreeze();  // from 31 ms: frame 1488

  std::vector<long> played;
  const std::size_t chunk = 256;
  for (std::size_t done = 0; done < RAMP_FRAMES + 2000; done += chunk) {
    const auto part = rampFramesPlayed(chunk);
    played.insert(played.end(), part.begin(), part.end());
    ASSERT_TRUE(SoundProcessor::isSoundPlaying("ramp")) << "after " << done + chunk << " frames";
  }
  long expected = 31 * static_cast<long>(MS);
  for (std::size_t i = 0; i < played.size(); ++i) {
    ASSERT_EQ(played[i], expected) << "output frame " << i;
    expected = (expected + 1) % static_cast<long>(RAMP_FRAMES);
  }

  // Now in a later pass, at a fraction of a millisecond: freeze again.
  rampFramesPlayed(30);
  const long at = expected + 30;  // the next frame to play, within this pass
  ASSERT_NE(at % static_cast<long>(MS), 0);
  SoundProcessor::freeze();
  SoundProcessor::unFreeze();
  const long wholeMs = at / static_cast<long>(MS) * static_cast<long>(MS);
  EXPECT_EQ(rampFramesPlayed(1).front(), wholeMs);
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("ramp"));
}

// After a pause and resume, stops and fades act on the resumed channel, not the first one.
TEST_F(SoundProcessorTest, StopAndFadeAfterResumeReachTheResumedChannel) {
  for (const bool byFade : {false, true}) {
    SCOPED_TRACE(byFade ? "fade" : "stop");
    SoundProcessor::playSound("longTone");
    pull(100 * MS);
    SoundProcessor::freeze();
    SoundProcessor::unFreeze();
    const Channel resumed = sounding("longTone");
    if (byFade) {
      SoundProcessor::stopSoundByFade("longTone", 0.1);
      SoundProcessor::advance(0.1);
      EXPECT_EQ(resumed.volume(), 0.0f);
      EXPECT_TRUE(resumed.isPlaying());
      EXPECT_TRUE(SoundProcessor::isSoundPlaying("longTone"));
      SoundProcessor::stopSound("longTone");
    } else {
      SoundProcessor::stopSound("longTone");
    }
    EXPECT_FALSE(resumed.isPlaying());
    EXPECT_FALSE(SoundProcessor::isSoundPlaying("longTone"));
    EXPECT_TRUE(silent(pull(10 * MS)));
  }
}

// Freeze and unfreeze come in pairs; a repeated one changes nothing, and neither loses or
// doubles a sound.
TEST_F(SoundProcessorTest, RepeatedFreezeOrUnfreezeChangesNothing) {
  SoundProcessor::playSound("longTone");
  pull(100 * MS);
  SoundProcessor::unFreeze();  // not frozen: the sounding channel stays the only one
  EXPECT_DOUBLE_EQ(sounding("longTone").position(), 100.0);
  SoundProcessor::freeze();
  SoundProcessor::freeze();
  SoundProcessor::unFreeze();
  SoundProcessor::unFreeze();
  EXPECT_EQ(SoundFreezer::size(), 1u);
  EXPECT_DOUBLE_EQ(sounding("longTone").position(), 100.0);
}

// Without freezing, sounds play but nothing is registered: they are never "playing", and
// stops and fades find nothing.
TEST_F(SoundProcessorTest, NotFreezableRegistersNothing) {
  SoundProcessor::setIsFreezable(false);
  SoundProcessor::playSound("longTone", true);
  EXPECT_EQ(SoundFreezer::size(), 0u);
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("longTone"));
  SoundProcessor::stopSound("longTone");
  SoundProcessor::stopSoundByFade("longTone", 0);
  SoundProcessor::advance(1);
  EXPECT_FALSE(silent(pull(10 * MS)));
}

// A new mixer drops the registry: no entry keeps a channel of the old one.
TEST_F(SoundProcessorTest, ReplacingTheMixerDropsTheRegistry) {
  SoundProcessor::playSound("ramp", true);
  SoundProcessor::stopSoundByFade("ramp");
  SoundProcessor::setMixer(std::make_unique<engine::Mixer>(nullptr));
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("ramp"));
  SoundProcessor::advance(1);
  SoundProcessor::freeze();
  SoundProcessor::unFreeze();
  SoundProcessor::playSound("tone");
  EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
}

// Without a mixer nothing plays and nothing breaks.
TEST_F(SoundProcessorTest, WithoutMixerNothingPlays) {
  SoundProcessor::setMixer(nullptr);
  SoundProcessor::playSound("tone");
  EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));
  SoundProcessor::freeze();
  SoundProcessor::unFreeze();
  SoundProcessor::advance(0.1);
}

// Without a device (SDL's dummy driver, or the silent real-time fallback), sounds still run
// in real time: registered while they last, gone once they have ended, frozen and resumed.
TEST_F(SoundProcessorTest, MixerWithoutDeviceKeepsTheServiceWorking) {
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<engine::Mixer>()>>> mixers = {
      {"open", [] { return engine::Mixer::open(); }},
      {"fallback", [] { return std::make_unique<engine::Mixer>(std::make_unique<engine::NullAudioBackend>(RATE, true)); }},
  };
  for (const auto& [label, make] : mixers) {
    SCOPED_TRACE(label);
    SoundProcessor::setMixer(make());
    SoundProcessor::playSound("tone");
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
    SoundProcessor::freeze();
    SoundProcessor::unFreeze();
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("tone"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (SoundProcessor::isSoundPlaying("tone") && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      MainThreadQueue::drain();
    }
    EXPECT_FALSE(SoundProcessor::isSoundPlaying("tone"));
  }
}

}  // namespace
