/*
 * Checks that unpacking an archive into a voice folder is all or nothing: the folder ends up with
 * exactly the new files, or the storage stays as it was. The fixture lays out an old voice folder
 * and its neighbours in a temporary storage, and the tests compare snapshots of that tree from
 * before and after. Archives are built in memory, and some are then altered byte by byte to
 * contradict themselves. Tables hold the cases, and several rows rely on the state that the row
 * before left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/zip/ArchiveUnpacker.h"
#include "tests/engine/zip/UnpackTestSupport.h"
#include "tests/support/TraceCapture.h"

using namespace engine;
using namespace engine::testing;
namespace fs = std::filesystem;

namespace {

using Unpack = VoiceFolderTest;

// 73 good files; a test appends the 74th.
ZipTestArchive allButOne() { return archiveOf(voiceFiles(VOICE_FILES - 1, "new")); }

// Edits the finished archive, to get contents that contradict its own headers or names. The calls
// pass a replacement as long as the original, so that the offsets stored in the archive still
// hold. The archive is taken by value, so a temporary can be passed straight in.
std::vector<std::uint8_t> withBytesReplaced(ZipTestArchive archive, std::string_view from, std::string_view to) {
  std::vector<std::uint8_t> bytes = archive.bytes();
  ZipTestArchive::replaceAll(bytes, from, to);
  return bytes;
}

}  // namespace

TEST_F(Unpack, AGoodArchiveReplacesTheFolderWhole) {
  struct Case {
    const char* label;
    bool oldFolder;
    const char* folder;
  };
  const Case cases[] = {
      {"over an old folder", true, "localizationSounds/en/"},
      {"without a trailing slash", true, "localizationSounds/en"},
      {"first download, no parent folder yet", false, "localizationSounds/en/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(parent);
    // Lays out the old folders again after the removal; without it the row starts with no parent
    // folder at all.
    if (c.oldFolder) SetUp();
    // Taken after the row's own setup, so the later comparison shows only what the unpack changed.
    const Files before = treeOf(temp.path());

    const UnpackResult result = unpack(archiveOf(newFiles).bytes(), {VOICE_FILES}, c.folder);

    EXPECT_TRUE(result.ok) << result.message;
    EXPECT_EQ(result.error, UnpackError::None);
    EXPECT_EQ(result.filesWritten, VOICE_FILES);
    EXPECT_EQ(filesIn(target), newFiles);                              // "stale.wav" went with the old folder
    EXPECT_EQ(treeOf(temp.path()), treeWithTarget(before, newFiles));  // nothing else changed, no leftovers
  }
}

TEST_F(Unpack, AHostileOrBrokenArchiveLeavesTheOldFolderAsItWas) {
  // The length is given because a plain C string would end at the NUL, after three characters.
  const std::string nulName("nul\0name", 8);
  const std::vector<std::uint8_t> zeros(17u << 20, 0);
  struct Case {
    const char* label;
    // A function rather than the bytes, so each archive is built when its row runs and the large
    // ones are not all held at once.
    std::function<std::vector<std::uint8_t>()> archive;
    UnpackError error;
    // Rows that leave this out run with the default limit; one row sets 1000 bytes, which a good
    // archive of 74 files exceeds.
    std::uint64_t maxArchiveBytes = UnpackLimits{}.maxArchiveBytes;
  };
  // Rows that add one entry to the 73 good files reach the expected 74, so the count is right and
  // the added entry alone is the reason for the refusal.
  const Case cases[] = {
      {"parent step", [] { return allButOne().add("../x", "x").bytes(); }, UnpackError::UnsafeName},
      {"absolute", [] { return allButOne().add("/etc/x", "x").bytes(); }, UnpackError::UnsafeName},
      {"backslash", [] { return allButOne().add("a\\b", "x").bytes(); }, UnpackError::UnsafeName},
      {"folder part", [] { return allButOne().add("a/b", "x").bytes(); }, UnpackError::UnsafeName},
      {"directory entry", [] { return allButOne().addFolder("a").bytes(); }, UnpackError::UnsafeName},
      {"NUL in a name", [&] { return withBytesReplaced(allButOne().add("nulXname", "x"), "nulXname", nulName); },
       UnpackError::UnsafeName},
      {"duplicate",
       [] {
         // 72 files plus two make 74, so the count is right here too. The two are added under
         // different names, and the second is renamed in the bytes.
         return withBytesReplaced(
             archiveOf(voiceFiles(VOICE_FILES - 2, "new")).add("dup_a.wav", "1").add("dup_b.wav", "2"), "dup_b.wav",
             "dup_a.wav");
       },
       UnpackError::DuplicateName},
      {"symlink", [] { return allButOne().addSymlink("voice_73.wav", "/etc/passwd").bytes(); },
       UnpackError::NotAPlainFile},
      {"201 entries", [] { return archiveOf(voiceFiles(201, "new")).bytes(); }, UnpackError::TooManyEntries},
      {"17 MiB entry", [&] { return allButOne().add("voice_73.wav", zeros).bytes(); }, UnpackError::EntryTooLarge},
      {"17 MiB entry whose header says 1000 bytes",
       [&] {
         // The declared size now looks harmless, so the limit has to hold for the bytes that
         // really come out of the entry, not just for the header.
         return withBytesReplaced(allButOne().add("voice_73.wav", zeros), ZipTestArchive::field32(17u << 20),
                                  ZipTestArchive::field32(1000));
       },
       UnpackError::EntryTooLarge},
      {"CRC error",
       [] {
         // The text has to stand uncompressed in the archive for the replacement to find it.
         // Changing one letter leaves the length alone but breaks the stored checksum.
         return withBytesReplaced(allButOne().add("voice_73.wav", ZipTestArchive::bytesOf("spoken"), true), "spoken",
                                  "spokeN");
       },
       UnpackError::UnreadableEntry},
      {"archive over the limit", [&] { return archiveOf(newFiles).bytes(); }, UnpackError::ArchiveTooLarge, 1000},
      {"truncated to half",
       [&] {
         std::vector<std::uint8_t> bytes = archiveOf(newFiles).bytes();
         bytes.resize(bytes.size() / 2);
         return bytes;
       },
       UnpackError::NotAnArchive},
      {"last bytes missing",
       [&] {
         // A zip file ends with the record that locates its directory; that record takes at least
         // 22 bytes, so losing 10 cuts into it.
         std::vector<std::uint8_t> bytes = archiveOf(newFiles).bytes();
         bytes.resize(bytes.size() - 10);
         return bytes;
       },
       UnpackError::NotAnArchive},
      {"HTML page",
       [] { return ZipTestArchive::bytesOf("<!DOCTYPE html><html><body><h1>404 Not Found</h1></body></html>\n"); },
       UnpackError::NotAnArchive},
      {"no bytes", [] { return std::vector<std::uint8_t>{}; }, UnpackError::NotAnArchive},
      {"73 files", [] { return allButOne().bytes(); }, UnpackError::WrongFileCount},
      {"75 files", [] { return archiveOf(voiceFiles(VOICE_FILES + 1, "new")).bytes(); }, UnpackError::WrongFileCount},
  };
  // One snapshot serves all rows, since each refusal must leave the tree just as the next row
  // expects it.
  const Files before = treeOf(temp.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // A new capture for each row, so that an earlier row's trace cannot satisfy the check below.
    pellowin::testing::TraceCapture traces;
    UnpackLimits limits{VOICE_FILES};
    limits.maxArchiveBytes = c.maxArchiveBytes;

    const UnpackResult result = unpack(c.archive(), limits);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error) << result.message;
    EXPECT_EQ(result.filesWritten, 0u);
    EXPECT_FALSE(result.message.empty());
    EXPECT_TRUE(
        traces.contains("[ ArchiveUnpacker ] : refused the archive for \"localizationSounds/en/\": " + result.message));
    EXPECT_EQ(treeOf(temp.path()), before);  // the old folder whole, nothing written anywhere else
  }
}

TEST_F(Unpack, LeftoversOfInterruptedUnpacksAreRemovedByTheNext) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> archive;
    // A reference to one of the fixture's file sets, which outlive this table.
    const Files& filesAfter;
  };
  // The order matters: the refused archive must find the old files still in place, and the good
  // one then replaces them.
  const Case cases[] = {
      {"refused archive", allButOne().bytes(), oldFiles},
      {"good archive", archiveOf(newFiles).bytes(), newFiles},
  };
  pellowin::testing::TraceCapture traces;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Leftovers carry the target folder's name, then ".staging-" or ".replaced-" and a suffix.
    // Both kinds are planted again for each row, because the unpack before has removed them.
    writeFolder(parent / "en.staging-a1b2c3", voiceFiles(5, "partial"));
    writeFolder(parent / "en.replaced-d4e5f6", oldFiles);
    const Files others = filesIn(parent / "de");

    // Clearing up does not depend on success: the 73-file archive is refused, and the leftovers
    // must go all the same.
    unpack(c.archive);

    EXPECT_EQ(filesIn(target), c.filesAfter);
    EXPECT_FALSE(fs::exists(parent / "en.staging-a1b2c3"));
    EXPECT_FALSE(fs::exists(parent / "en.replaced-d4e5f6"));
    EXPECT_EQ(filesIn(parent / "de"), others);  // another language's folder is no leftover
  }
}

TEST_F(Unpack, AFolderOutsideTheStorageOrTheStorageItselfIsRefused) {
  pellowin::testing::TraceCapture traces;
  const Files before = treeOf(temp.path());
  // The first two lead out of the storage, by a parent step and by an absolute path. The last
  // three name the storage itself, which a swap would replace along with everything in it.
  for (const char* folder : {"../elsewhere", "/tmp/elsewhere", "", ".", "localizationSounds/.."}) {
    SCOPED_TRACE(folder);
    // The archive is a good one, so the folder is the only ground for refusal.
    const UnpackResult result = unpack(archiveOf(newFiles).bytes(), {VOICE_FILES}, folder);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, UnpackError::TargetUnusable);
  }
  EXPECT_EQ(treeOf(temp.path()), before);
  // The snapshot covers only the temporary folder, so the place beside it is checked separately.
  EXPECT_FALSE(fs::exists(temp.path().parent_path() / "elsewhere"));
}

// A voice folder that is a link, or a link planted under a name the swap uses for its own
// folders: the unpack works on the links as names; what they point to stays as it was.
TEST_F(Unpack, LinksAreReplacedOrRemovedAsNamesAndWhatTheyPointToIsUntouched) {
  pellowin::testing::TempFolder outside;
  struct Case {
    const char* label;
    const char* linkName;
    bool linkToSave;  // else to a folder outside the storage
  };
  const Case cases[] = {
      {"the voice folder links to the save folder", "en", true},
      {"the voice folder links outside the storage", "en", false},
      {"a staging name links to the save folder", "en.staging-a1b2c3", true},
      {"an aside name links to the save folder", "en.replaced-d4e5f6", true},
  };
  pellowin::testing::TraceCapture traces;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Clears the previous row's link and result, so that each row plants its link among fresh
    // folders.
    fs::remove_all(parent);
    SetUp();
    writeFolder(temp / "save", {{"settingsData.xml", "settings"}, {"progress.xml", "progress"}});
    writeFolder(outside.path(), {{"keep.txt", "keep"}});
    // A relative link is resolved from the folder that holds it, so "../save" means the save
    // folder beside the voice folders' parent.
    const fs::path pointee = c.linkToSave ? fs::path("../save") : outside.path();
    const bool linkIsTarget = parent / c.linkName == target;
    // A link cannot be created under a name in use, so the real voice folder has to make way
    // first.
    if (linkIsTarget) fs::remove_all(target);
    fs::create_directory_symlink(pointee, parent / c.linkName);
    const Files saveBefore = filesIn(temp / "save");
    const Files outsideBefore = filesIn(outside.path());

    const UnpackResult result = unpack(archiveOf(newFiles).bytes());

    EXPECT_TRUE(result.ok) << result.message;
    // Asks about the name itself: unpacking through the link would leave it a link and put the
    // files into the folder it points to.
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(filesIn(target), newFiles);
    if (!linkIsTarget) {
      // The status is taken without following the link; a plain exists() would also say no to a
      // link that is still there but points nowhere.
      EXPECT_FALSE(fs::exists(fs::symlink_status(parent / c.linkName)));  // a leftover, removed
    }
    EXPECT_EQ(filesIn(temp / "save"), saveBefore);
    EXPECT_EQ(filesIn(outside.path()), outsideBefore);
  }
}

// The caller's rules and the total size: a refused name is refused before anything is read, a
// refused content or a total past its limit before the swap; the old folder stays whole.
TEST_F(Unpack, TheCallersRulesAndTheTotalSizeRefuseTheArchiveAndLeaveTheOldFolder) {
  // A rule answers with nothing to accept an entry, or with the reason for refusing it.
  const auto notWav = [](const std::string& name) -> std::optional<std::string> {
    if (name.ends_with(".wav")) return std::nullopt;
    return "is no sound";
  };
  const auto notBad = [](const std::string&, std::span<const std::uint8_t> bytes) -> std::optional<std::string> {
    if (std::string(bytes.begin(), bytes.end()) != "bad") return std::nullopt;
    return "holds bad bytes";
  };
  // The padding alone comes to 74,000 bytes, well past the 50,000 allowed below.
  const Files padded = voiceFiles(VOICE_FILES, "new", 1000);  // 74 files of about 1 KB
  struct Case {
    const char* label;
    std::vector<std::uint8_t> archive;
    std::uint64_t maxTotalBytes;
    UnpackError error;
    // Shows how far the unpack got: 0 means it was refused before the first entry's bytes were
    // handed over.
    std::size_t contentChecks;  // entries whose bytes reached the content rule
  };
  // The bad name stands last, yet no content is checked, so names are judged before any entry is
  // read. The bad bytes also stand last, so all 74 entries reach the content rule. In the last row
  // each entry declares 10 bytes, 740 in all, but holds 1003: 49 entries make 49,147, and the 50th
  // makes 50,150.
  const Case cases[] = {
      {"a name the rules refuse", allButOne().add("readme.txt", "read me").bytes(), 1u << 20,
       UnpackError::RefusedEntry, 0},
      {"bytes the rules refuse", allButOne().add("voice_73.wav", "bad").bytes(), 1u << 20, UnpackError::RefusedEntry,
       VOICE_FILES},
      {"sizes declared past the total", archiveOf(padded).bytes(), 50'000, UnpackError::TotalTooLarge, 0},
      {"sizes declared small, real ones past the total",
       withBytesReplaced(archiveOf(voiceFiles(VOICE_FILES, "new", 997)), ZipTestArchive::field32(1003),
                         ZipTestArchive::field32(10)),
       50'000, UnpackError::TotalTooLarge, 49},  // the 50th entry brings the total past 50,000
  };
  const Files before = treeOf(temp.path());
  pellowin::testing::TraceCapture traces;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    UnpackLimits limits{VOICE_FILES};
    limits.maxTotalBytes = c.maxTotalBytes;
    std::size_t contentChecks = 0;
    // Wraps the content rule to count its calls; the counter is captured by reference and starts
    // at 0 for each row.
    const EntryRules rules{notWav, [&](const std::string& name, std::span<const std::uint8_t> bytes) {
                             ++contentChecks;
                             return notBad(name, bytes);
                           }};

    const UnpackResult result =
        ArchiveUnpacker::unpackFlat(c.archive, storage, "localizationSounds/en/", limits, rules);

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, c.error) << result.message;
    EXPECT_EQ(contentChecks, c.contentChecks);
    EXPECT_EQ(treeOf(temp.path()), before);  // the old folder whole, no staging folder left
  }
  // Rules that accept every entry let a good archive in.
  EXPECT_TRUE(ArchiveUnpacker::unpackFlat(archiveOf(newFiles).bytes(), storage, "localizationSounds/en/",
                                          UnpackLimits{VOICE_FILES}, EntryRules{notWav, notBad})
                  .ok);
  // The refusals above left the old files in place, so the new ones can only come from this last
  // call.
  EXPECT_EQ(filesIn(target), newFiles);
}
