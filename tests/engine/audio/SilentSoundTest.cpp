// Sounds for a mixer nobody hears: their lengths read without their samples, played as
// silence for as long as the decoded ones, and a store that keeps no samples but answers
// every look-up as before.
#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "tests/engine/assets/AssetTestSupport.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;

namespace {
// The decode, measure and mixing tests share this one rate, so a count of frames converts directly
// to time: 480 frames are 10 ms.
constexpr int RATE = 48000;

struct LengthCase {
  const char* name;
  int format;
  int sourceRate;
  int channels;
  double toleranceMs;  // lossy codecs pad: their headers and their decoders may differ a little
};
}  // namespace

TEST(SilentSound, MeasuredLengthMatchesTheDecodedSound) {
  const LengthCase cases[] = {
      {"wav48k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, 0},
      {"wav22k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0},
      {"wav44kStereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0},
      {"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 0},
      {"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 30},
      {"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 80},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.name);
    // 0.7 s is 15435 frames at 22050 Hz and 30870 at 44100 Hz, and both become 33600 at RATE.
    // Cases off the mixer rate therefore check that measure scales the length just as decode's
    // resampling does.
    const auto bytes = test::encode(test::sine(440, 0.7, c.sourceRate, 0.5f, c.channels), c.channels, c.sourceRate,
                                    c.format);
    ASSERT_FALSE(bytes.empty());
    const auto decoded = Sound::decode(bytes, RATE, c.name);
    const auto measured = Sound::measure(bytes, RATE, c.name);
    ASSERT_TRUE(decoded && measured);
    EXPECT_TRUE(decoded->hasSamples());
    EXPECT_FALSE(measured->hasSamples());
    EXPECT_TRUE(measured->pcm().empty());
    EXPECT_EQ(measured->rate(), RATE);
    EXPECT_EQ(measured->channels(), decoded->channels());
    // A tolerance of 0 asks for the same frame count, not merely a close length, so measure must
    // round a resampled length exactly as decode does.
    if (c.toleranceMs == 0) EXPECT_EQ(measured->frames(), decoded->frames());
    else EXPECT_NEAR(measured->lengthMs(), decoded->lengthMs(), c.toleranceMs);
  }
  // Capturing starts only after the good cases, so a trace found here can only come from the bad
  // bytes.
  test::TraceCapture traces;
  EXPECT_EQ(Sound::measure({'n', 'o', 'p', 'e'}, RATE, "bad"), nullptr);  // as decode: null and a trace
  EXPECT_FALSE(traces.lines().empty());
}

TEST(SilentSound, PlaysAsSilenceForItsLengthThenCompletes) {
  auto backend = std::make_unique<NullAudioBackend>(RATE);
  // The mixer takes ownership of the backend below, so this raw pointer is the test's only way to
  // pull audio, and it is valid only while the mixer lives.
  NullAudioBackend* pulled = backend.get();
  Mixer mixer(std::move(backend));
  // Runs whatever is already queued, so that the later drains show only what this test's channels
  // post.
  MainThreadQueue::drain();
  const auto sound = Sound::silent(480, 1, RATE);  // 10 ms
  // 16384 is half of the 16-bit full scale of 32768, which gives the 0.5 expected in the mix.
  auto tone = std::make_shared<Sound>(std::vector<std::int16_t>(480, 16384), 1, RATE);
  auto channel = mixer.play(sound);
  ASSERT_TRUE(channel);
  auto other = mixer.play(tone);  // sounds beside it mix as ever
  ASSERT_TRUE(other);
  bool completed = false;
  channel->setOnComplete([&] { completed = true; });
  // Half of both sounds' 480 frames. Every output value must be exactly the tone's 0.5, since the
  // silent sound adds nothing, yet its position still moves on to 5 ms.
  const auto out = pulled->pull(240);
  for (float v : out) EXPECT_FLOAT_EQ(v, 0.5f);
  EXPECT_NEAR(channel->position(), 5.0, 0.01);
  MainThreadQueue::drain();
  EXPECT_FALSE(completed);
  // 240 + 241 = 481 frames, one past the end of the sound. The completion reaches the test through
  // the main thread queue, so it shows only after the drain.
  pulled->pull(241);
  MainThreadQueue::drain();
  EXPECT_TRUE(completed);
}

TEST(SilentSound, OnlyADiscardingBackendIsUnheard) {
  EXPECT_TRUE(NullAudioBackend(RATE).isHeard());  // pulled by hand: the caller listens
  NullAudioBackend realTime(RATE, true);
  EXPECT_FALSE(realTime.isHeard());
  EXPECT_FALSE(Mixer(std::make_unique<NullAudioBackend>(RATE, true)).isHeard());
}

TEST(SilentSound, StoreWithoutSamplesAnswersEveryLookUpAsBefore) {
  assettest::TempDir dir;
  assettest::writeWav(dir.path() / "sounds/click.wav", 4410);
  // The look-ups below ask for plain "hello": neither the subfolder nor the extension is part of a
  // sound's name.
  assettest::writeWav(dir.path() / "sounds/voice/hello.wav", 22050, 22050);
  std::map<bool, std::unique_ptr<AssetStore>> stores;
  for (bool samples : {true, false}) {
    stores[samples] = std::make_unique<AssetStore>(1.5f, dir.path());
    // Chosen before anything is enqueued, so the whole load runs under one setting.
    stores[samples]->setDecodesSoundSamples(samples);
    stores[samples]->enqueue("sounds");
    bool done = false;
    // The callback writes to a local of this loop pass, so the pass waits for it before going on
    // to the next store.
    stores[samples]->loadQueue([&] { done = true; });
    ASSERT_TRUE(assettest::pumpUntil([&] { return done; }));
  }
  const AssetStore& heard = *stores[true];
  const AssetStore& unheard = *stores[false];
  EXPECT_EQ(unheard.getSoundNames(), heard.getSoundNames());
  for (const char* name : {"click", "hello"}) {
    SCOPED_TRACE(name);
    // An assertion, because the lines below dereference the result.
    ASSERT_TRUE(unheard.getSound(name));
    EXPECT_TRUE(heard.getSound(name)->hasSamples());
    EXPECT_FALSE(unheard.getSound(name)->hasSamples());
    EXPECT_EQ(unheard.getSound(name)->frames(), heard.getSound(name)->frames());
    EXPECT_EQ(unheard.getSound(name)->rate(), heard.getSound(name)->rate());
  }
  EXPECT_EQ(unheard.getSound("missing"), nullptr);
}
