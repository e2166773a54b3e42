/*
 * Encodes generated sine tones in memory, decodes them with Sound::decode and judges the result by
 * measuring it, since resampling and lossy codecs rule out comparing samples with the source. The
 * parameterised test takes one tone through each format and checks it with rms and frequency,
 * which both read the sound through Sound::sample. Separate tests cover mono storage, unusable
 * bytes, a file cut short and a rate of 0, with TraceCapture collecting the messages of failed
 * decodes. The last test repeats decodes on eight threads and compares them with references made
 * beforehand on one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/Sound.h"

using namespace engine;
using namespace engine::test;

namespace {

// Root mean square of one channel over a middle stretch (away from codec edges).
double rms(const Sound& s, int channel) {
  // The middle half: a sound of 48000 frames is read from frame 12000 up to, but not including,
  // 36000. The sound must have enough frames for this range not to be empty, as its length is a
  // divisor below.
  const std::size_t from = s.frames() / 4, to = 3 * s.frames() / 4;
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += std::pow(s.sample(i, channel), 2);
  return std::sqrt(sum / static_cast<double>(to - from));
}

// Upward zero crossings per second over the middle stretch.
double frequency(const Sound& s) {
  const std::size_t from = s.frames() / 4, to = 3 * s.frames() / 4;
  int crossings = 0;
  // Starts one frame late because each step looks back at the one before. Counting only a move
  // from below zero to zero or above makes a sample of exactly 0 count once.
  for (std::size_t i = from + 1; i < to; ++i)
    if (s.sample(i - 1, 0) < 0 && s.sample(i, 0) >= 0) ++crossings;
  // A 440 Hz tone crosses about 220 times in 24000 frames, and 220 * 48000 / 24000 = 440. One
  // crossing more or less at the edges shifts the result by 2 Hz, which is why the test allows 4.
  return crossings * static_cast<double>(s.rate()) / static_cast<double>(to - from);
}

struct FormatCase {
  const char* name;
  int format;
  int sourceRate;
  int channels;
  double rmsTolerance;
  double lengthToleranceMs;  // lossy codecs pad the start and the end
};

class SoundDecodeFormats : public ::testing::TestWithParam<FormatCase> {};

}  // namespace

// Every format the sound store may hold decodes to stereo at the asked rate with the tone's
// loudness, pitch and length intact.
TEST_P(SoundDecodeFormats, DecodesToneToStereoAtMixerRate) {
  const FormatCase& c = GetParam();
  const float amplitude = 0.5f;
  const auto bytes = encode(sine(440, 1.0, c.sourceRate, amplitude, c.channels), c.channels, c.sourceRate, c.format);
  // Separates a codec the encoder lacks from a failure of the decoder under test.
  ASSERT_FALSE(bytes.empty()) << "this libsndfile cannot write " << c.name;

  const auto sound = Sound::decode(bytes, 48000, c.name);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->rate(), 48000);
  EXPECT_NEAR(sound->lengthMs(), 1000.0, c.lengthToleranceMs);
  // The root mean square of a sine is its amplitude over the square root of two, here about 0.354.
  // A lost or doubled gain in a mono or stereo path would fall far outside the tolerances.
  const double expectedRms = amplitude / std::sqrt(2.0);
  EXPECT_NEAR(rms(*sound, 0), expectedRms, c.rmsTolerance);
  // Mono sources are read on side 1 as well, so this also checks that both sides carry the full
  // loudness.
  EXPECT_NEAR(rms(*sound, 1), expectedRms, c.rmsTolerance);
  EXPECT_NEAR(frequency(*sound), 440.0, 4.0);
}

// The last two numbers of a case are the loudness and length tolerances. Float at the mixer rate
// needs neither rounding nor resampling, so it gets the tightest loudness bound; the lossy codecs
// get the widest. The closing lambda turns each name into part of the test's name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, SoundDecodeFormats,
    ::testing::Values(FormatCase{"wav16", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 1, 0.001, 0.1},
                      FormatCase{"wavFloatStereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1e-6, 0.1},
                      FormatCase{"wav22k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.002, 0.1},
                      FormatCase{"wav44k", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 0.002, 0.1},
                      FormatCase{"flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 44100, 1, 0.002, 0.1},
                      FormatCase{"ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 0.02, 30},
                      FormatCase{"mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 0.02, 80}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SoundDecode, MonoIsCopiedToBothSides) {
  // Float samples already at the target rate, so 0.1 s must come out as exactly 4800 frames.
  const auto sound = Sound::decode(encode(sine(300, 0.1, 48000, 0.3f), 1, 48000, SF_FORMAT_WAV | SF_FORMAT_FLOAT),
                                   48000, "mono");
  ASSERT_NE(sound, nullptr);
  ASSERT_EQ(sound->frames(), 4800u);
  EXPECT_EQ(sound->channels(), 1);  // kept mono: half the memory
  for (std::size_t i = 0; i < sound->frames(); ++i) ASSERT_EQ(sound->sample(i, 0), sound->sample(i, 1));
}

// Bytes that are no sound give nothing and say so; nothing crashes or allocates wildly.
TEST(SoundDecode, BadBytesGiveNullAndATrace) {
  const auto wav = encode(sine(440, 0.5, 48000, 0.5f), 1, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  ASSERT_GT(wav.size(), 100u);
  std::vector<std::uint8_t> garbage(5000);
  // A fixed formula in place of random numbers keeps the bytes the same on every run; they begin
  // 0, 138, 25.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 % 251);
  std::vector<std::uint8_t> lyingHeader = wav;  // a data chunk that claims 2 GB
  const auto dataAt = std::search(lyingHeader.begin(), lyingHeader.end(), std::begin("data"), std::end("data") - 1);
  ASSERT_NE(dataAt, lyingHeader.end());
  // The four bytes after the chunk id are its size. Filled with 0x7f they read as 2139062143
  // bytes, whatever the byte order.
  std::fill(dataAt + 4, dataAt + 8, 0x7f);
  lyingHeader.resize(static_cast<std::size_t>(dataAt - lyingHeader.begin()) + 8);  // and then no samples

  // The 20 bytes of "headerOnly" hold the 12-byte RIFF/WAVE start and the next chunk's 8-byte
  // head, but nothing of that chunk's body.
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}},
      {"garbage", garbage},
      {"headerOnly", std::vector<std::uint8_t>(wav.begin(), wav.begin() + 20)},
      {"lyingHeader", lyingHeader},
  };
  for (const auto& [name, bytes] : cases) {
    // A new capture for each case, so the trace of an earlier one cannot satisfy the check, which
    // looks for this case's name in quotes.
    TraceCapture traces;
    EXPECT_EQ(Sound::decode(bytes, 48000, name), nullptr) << name;
    EXPECT_TRUE(traces.contains("\"" + name + "\"")) << name;
  }
}

// A file cut short in its samples plays what it holds (a partly written file is still heard).
TEST(SoundDecode, TruncatedSamplesGiveTheFramesThatArrived) {
  auto wav = encode(sine(440, 1.0, 48000, 0.5f), 1, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  // One second is 96000 bytes of samples behind a small header. Half the file therefore holds
  // slightly under 24000 frames, and the 5 ms tolerance covers the header's share.
  wav.resize(wav.size() / 2);
  const auto sound = Sound::decode(wav, 48000, "half");
  ASSERT_NE(sound, nullptr);
  EXPECT_NEAR(sound->lengthMs(), 500.0, 5.0);
}

TEST(SoundDecode, ABadRateGivesNull) {
  TraceCapture traces;
  // The bytes are a valid WAV, so only the rate of 0 can be the reason for the null.
  EXPECT_EQ(Sound::decode(encode(sine(440, 0.1, 48000, 0.5f), 1, 48000, SF_FORMAT_WAV | SF_FORMAT_PCM_16), 0, "r"),
            nullptr);
  EXPECT_FALSE(traces.lines().empty());
}

// The asset store decodes on several worker threads at once.
TEST(SoundDecode, ConcurrentDecodesAgree) {
  const auto ogg = encode(sine(440, 0.5, 44100, 0.5f), 1, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
  const auto mp3 = encode(sine(440, 0.5, 44100, 0.5f), 1, 44100, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
  const std::vector<std::uint8_t> garbage(3000, 0x5a);
  // The references are decoded before any thread starts, so they show what a decode gives when
  // nothing runs beside it.
  const auto oggRef = Sound::decode(ogg, 48000, "ogg");
  const auto mp3Ref = Sound::decode(mp3, 48000, "mp3");
  ASSERT_TRUE(oggRef && mp3Ref);
  // Receives the traces of the garbage decodes from all the workers, so it has to stay alive until
  // they are joined.
  TraceCapture traces;
  std::vector<std::thread> workers;
  // One counter for each thread, sized up front, so the workers need no lock and never move the
  // storage. They count instead of asserting, and the main thread checks the counts after the
  // joins.
  std::vector<int> mismatches(8, 0);
  for (int t = 0; t < 8; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < 4; ++i) {
        // Odd threads decode ogg and even ones mp3, so both codecs run at the same time, four
        // threads each.
        const auto ref = t % 2 ? oggRef : mp3Ref;
        const auto got = Sound::decode(t % 2 ? ogg : mp3, 48000, "w");
        if (!got || got->pcm() != ref->pcm()) ++mismatches[static_cast<std::size_t>(t)];
        // A failing decode between the good ones shows that its error handling does not disturb
        // decodes on other threads or the next one on this thread.
        if (Sound::decode(garbage, 48000, "g")) ++mismatches[static_cast<std::size_t>(t)];
      }
    });
  for (auto& w : workers) w.join();
  for (int m : mismatches) EXPECT_EQ(m, 0);
}
