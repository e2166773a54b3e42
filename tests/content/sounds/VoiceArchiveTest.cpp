// voicegen as the voice_archives target runs it: a language's archive holds exactly the 74
// flat entries the game counts, named as the game screens play them, each a sound the
// engine decodes; a language it does not know gives an error and no archive.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>

#include "SoundTestSupport.h"
#include "engine/audio/Sound.h"

namespace fs = std::filesystem;
using namespace content_test;

namespace {

struct Entry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Reads the entries in the archive's own order. An archive that cannot be opened gives an empty
// list, so the callers' size checks are what report it.
std::vector<Entry> readArchive(const fs::path& path) {
  int error = 0;
  zip_t* archive = zip_open(path.string().c_str(), ZIP_RDONLY, &error);
  if (!archive) return {};
  std::vector<Entry> entries;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    // The buffer takes the uncompressed size up front and starts zeroed; an entry that cannot be
    // opened is still listed, so the count stays that of the archive.
    Entry entry{stat.name, std::vector<std::uint8_t>(stat.size)};
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (file) {
      zip_fread(file, entry.bytes.data(), stat.size);
      zip_fclose(file);
    }
    entries.push_back(std::move(entry));
  }
  zip_close(archive);
  return entries;
}

// Paths stand in single quotes because the line goes through the shell. Error output is dropped,
// so a test sees only the exit status and the files left behind.
std::string voicegen(const std::string& lang, const fs::path& out, bool tones) {
  return std::string(VOICEGEN_PATH) + " --lang " + lang + " --data '" + dataDirectory().string() + "' --texts '" +
         VOICE_TEXTS_PATH + "' --out '" + out.string() + "'" + (tones ? " --tones" : "") + " 2>/dev/null";
}

// The shell itself returns a non-zero status when the program is not found, so no separate lookup
// is needed.
bool espeakAvailable() { return run("espeak-ng --version >/dev/null 2>&1") == 0; }

// The ASSERT lines leave only this helper, not the test that called it; the failure is still
// recorded there.
void expectCompleteArchive(const fs::path& path) {
  const std::vector<Entry> entries = readArchive(path);
  ASSERT_EQ(entries.size(), 74u);  // what the game counts as a complete voice folder

  std::set<std::string> expected;
  for (const std::string& name : soundNamesInData("voiceSounds")) expected.insert(name + ".wav");
  // These four are added by hand, beside the names from the animals' voiceSounds maps. With the
  // greeting the total must be 74, so this set has to come to 73.
  for (const char* name : {"well_done", "wonderful", "very_good", "great"}) expected.insert(std::string(name) + ".wav");
  std::set<std::string> names;
  for (const Entry& entry : entries) {
    names.insert(entry.name);
    const auto sound = engine::Sound::decode(entry.bytes, engine::Sound::DEFAULT_RATE, entry.name);
    ASSERT_NE(sound, nullptr) << entry.name;
    EXPECT_GE(sound->lengthMs(), 200) << entry.name;
    EXPECT_LE(sound->lengthMs(), 5000) << entry.name;
  }
  // The set merges equal names, so a smaller size than the list's means that an entry appears
  // twice.
  EXPECT_EQ(names.size(), entries.size()) << "duplicate entry names";
  for (const std::string& name : expected) EXPECT_TRUE(names.count(name)) << name << " missing";
  // The one file beyond the game's names is the greeting; nothing sits in a sub-folder.
  names.erase(names.find("hello.wav"));
  // Comparing the whole sets also catches extra entries, and an entry in a sub-folder would carry
  // its path in the name and match nothing.
  EXPECT_EQ(names, expected);
}

}  // namespace

TEST(VoiceArchive, ToneArchiveHoldsThe74FilesTheGamePlays) {
  ScratchFolder out;
  // The test makes no plw/sounds folder, so voicegen has to create the missing parents of its
  // output.
  const fs::path archive = out.path() / "plw/sounds/soundsDe.zip";
  ASSERT_EQ(run(voicegen("de", archive, true)), 0);
  expectCompleteArchive(archive);
}

TEST(VoiceArchive, SpokenArchiveIsCompleteAndSpoken) {
  if (!espeakAvailable()) GTEST_SKIP() << "espeak-ng is not installed";
  ScratchFolder out;
  ASSERT_EQ(run(voicegen("en", out.path() / "spoken.zip", false)), 0);
  ASSERT_EQ(run(voicegen("en", out.path() / "tones.zip", true)), 0);
  expectCompleteArchive(out.path() / "spoken.zip");
  const std::vector<Entry> spoken = readArchive(out.path() / "spoken.zip");
  const std::vector<Entry> tones = readArchive(out.path() / "tones.zip");
  ASSERT_EQ(spoken.size(), tones.size());
  std::size_t differing = 0;
  // Entries are paired by position, which relies on both runs writing the names in the same order.
  // Each unequal pair adds 1, so a single line that fell back to its tone leaves the count one
  // short.
  for (std::size_t i = 0; i < spoken.size(); ++i) differing += spoken[i].bytes != tones[i].bytes;
  EXPECT_EQ(differing, spoken.size()) << "some lines were not spoken";
}

TEST(VoiceArchive, SameInputGivesTheSameArchive) {
  ScratchFolder out;
  ASSERT_EQ(run(voicegen("fi", out.path() / "a.zip", true)), 0);
  ASSERT_EQ(run(voicegen("fi", out.path() / "b.zip", true)), 0);
  // Compares the zip files themselves, not just the sounds in them, so entry order and stored
  // timestamps must repeat as well.
  EXPECT_EQ(readBytes(out.path() / "a.zip"), readBytes(out.path() / "b.zip"));
}

TEST(VoiceArchive, UnknownLanguageWritesNoArchive) {
  ScratchFolder out;
  EXPECT_NE(run(voicegen("xx", out.path() / "soundsXx.zip", true)), 0);
  EXPECT_FALSE(fs::exists(out.path() / "soundsXx.zip"));
}
