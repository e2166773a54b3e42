// The generated base sounds in the installed "assets/baseSounds": one for every name the
// game plays, each decoding in the engine with a length that fits its use, the menu loops
// seamless, and the generator repeatable and strict about the names it turns into files.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "SoundTestSupport.h"
#include "engine/audio/Sound.h"

namespace fs = std::filesystem;
using namespace content_test;

namespace {

const fs::path kSoundsDir = fs::path(PELLOWIN_APP_DIR) / "assets/baseSounds";
const std::set<std::string> kMusic{"backgroundSound", "defaultBackgroundSound"};

std::set<std::string> expectedNames() {
  std::set<std::string> names = soundNamesInData("locationSounds");
  names.insert({"click", "backgroundSound", "defaultBackgroundSound", "introSound"});
  return names;
}

// The file's own frames, mono, before any resampling.
std::vector<float> rawFrames(const fs::path& path, int& rate) {
  SF_INFO info{};
  SNDFILE* sf = sf_open(path.string().c_str(), SFM_READ, &info);
  if (!sf) return {};
  std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
  sf_readf_float(sf, frames.data(), info.frames);
  sf_close(sf);
  rate = info.samplerate;
  if (info.channels != 1) return {};
  return frames;
}

float rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
}

}  // namespace

TEST(BaseSounds, FolderHoldsExactlyTheSoundsTheGamePlays) {
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(kSoundsDir)) {
    EXPECT_EQ(entry.path().extension(), ".wav") << entry.path();
    found.insert(entry.path().stem().string());
  }
  const std::set<std::string> expected = expectedNames();
  EXPECT_EQ(found, expected);
  EXPECT_GT(expected.size(), 150u);  // the fourteen maps were really read
}

TEST(BaseSounds, EverySoundDecodesWithALengthForItsUse) {
  struct Range {
    double minMs, maxMs;
  };
  const std::map<std::string, Range> special{{"click", {10, 100}},
                                             {"backgroundSound", {8000, 20000}},
                                             {"defaultBackgroundSound", {8000, 20000}},
                                             {"introSound", {3000, 15000}}};
  for (const std::string& name : expectedNames()) {
    SCOPED_TRACE(name);
    const auto sound = engine::Sound::decode(readBytes(kSoundsDir / (name + ".wav")), engine::Sound::DEFAULT_RATE, name);
    ASSERT_NE(sound, nullptr);
    const auto it = special.find(name);
    const Range range = it != special.end() ? it->second : Range{100, 3000};  // effects: short
    EXPECT_GE(sound->lengthMs(), range.minMs);
    EXPECT_LE(sound->lengthMs(), range.maxMs);
    float peak = 0;
    for (std::size_t f = 0; f < sound->frames(); ++f)
      for (int c = 0; c < 2; ++c) peak = std::max(peak, std::fabs(sound->sample(f, c)));
    EXPECT_GT(peak, 0.3f) << "too quiet";
    EXPECT_LT(peak, 1.0f) << "clipped";
  }
}

TEST(BaseSounds, NoTwoSoundsAreTheSame) {
  std::map<std::vector<std::uint8_t>, std::string> seen;
  for (const std::string& name : expectedNames()) {
    const auto [it, added] = seen.emplace(readBytes(kSoundsDir / (name + ".wav")), name);
    EXPECT_TRUE(added) << name << " is the same as " << it->second;
  }
}

// A loop plays its last frame and then its first: that step must be no larger than the
// ordinary steps inside the music, and the music must not dip to silence to hide it.
class MenuLoop : public testing::TestWithParam<std::string> {};

TEST_P(MenuLoop, LastFrameLeadsSmoothlyIntoTheFirst) {
  int rate = 0;
  const std::vector<float> s = rawFrames(kSoundsDir / (GetParam() + ".wav"), rate);
  ASSERT_GT(s.size(), 1000u);
  // Music is smooth: from one frame to the next the slope hardly changes. At the seam the
  // first frame must be where the last two point, as close as inside the music.
  std::vector<float> steps, bends;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::fabs(s[i] - s[i - 1]));
  for (std::size_t i = 1; i + 1 < s.size(); ++i) bends.push_back(std::fabs(s[i + 1] - 2 * s[i] + s[i - 1]));
  std::sort(steps.begin(), steps.end());
  std::sort(bends.begin(), bends.end());
  const float largeStep = steps[steps.size() * 999 / 1000];
  const float largeBend = bends[bends.size() * 99 / 100];
  EXPECT_LE(std::fabs(s.front() - s.back()), 2 * largeStep);
  const float seamBend = std::fabs(s.front() - (2 * s[s.size() - 1] - s[s.size() - 2]));
  EXPECT_LE(seamBend, 3 * largeBend) << "the loop clicks at its seam";

  const std::size_t tenth = static_cast<std::size_t>(rate / 10);
  EXPECT_GT(rms(s, 0, tenth), 0.02f) << "starts from silence";
  EXPECT_GT(rms(s, s.size() - tenth, tenth), 0.02f) << "fades out to silence";
}

INSTANTIATE_TEST_SUITE_P(BaseSounds, MenuLoop, testing::ValuesIn(std::vector<std::string>(kMusic.begin(), kMusic.end())),
                         [](const testing::TestParamInfo<std::string>& paramInfo) { return paramInfo.param; });

TEST(SoundGenerator, RunsAgainToTheSameBytes) {
  ScratchFolder out;
  ASSERT_EQ(run(std::string(SOUNDGEN_PATH) + " --data '" + dataDirectory().string() + "' --out '" + out.path().string() + "'"), 0);
  std::size_t compared = 0;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    EXPECT_EQ(readBytes(entry.path()), readBytes(kSoundsDir / entry.path().filename())) << entry.path().filename();
    ++compared;
  }
  EXPECT_EQ(compared, expectedNames().size());
}

TEST(SoundGenerator, RefusesANameThatIsNotAPlainFileName) {
  ScratchFolder folder;
  fs::create_directories(folder.path() / "data");
  std::ofstream(folder.path() / "data/evilData.json") << R"({"locationSounds": {"sleep": "../escaped"}})";
  EXPECT_NE(run(std::string(SOUNDGEN_PATH) + " --data '" + (folder.path() / "data").string() + "' --out '" +
                (folder.path() / "out").string() + "' 2>/dev/null"),
            0);
  EXPECT_FALSE(fs::exists(folder.path() / "escaped.wav"));
  EXPECT_FALSE(fs::exists(folder.path() / "out/escaped.wav"));
}

TEST(SoundGenerator, DropsSoundsTheDataNoLongerNames) {
  ScratchFolder folder;
  fs::create_directories(folder.path() / "data");
  fs::create_directories(folder.path() / "out");
  std::ofstream(folder.path() / "data/catData.json") << R"({"locationSounds": {"sleep": "cat_anim_sleep"}})";
  std::ofstream(folder.path() / "out/cat_old_name.wav") << "stale";
  ASSERT_EQ(run(std::string(SOUNDGEN_PATH) + " --data '" + (folder.path() / "data").string() + "' --out '" +
                (folder.path() / "out").string() + "'"),
            0);
  EXPECT_TRUE(fs::exists(folder.path() / "out/cat_anim_sleep.wav"));
  EXPECT_TRUE(fs::exists(folder.path() / "out/click.wav"));
  EXPECT_FALSE(fs::exists(folder.path() / "out/cat_old_name.wav"));
}
