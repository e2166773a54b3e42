/*
 * Checks ZipArchive against small archives that ZipTestArchive builds in memory, some of them
 * altered once they are finished. A test opens the bytes under a cap on the entry count, then
 * looks at the entry list, at how reading one entry under a byte limit ends, or at why the open
 * was refused. An alteration keeps the archive's length, so the offsets stored in it still hold.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/zip/ZipArchive.h"
#include "tests/engine/zip/ZipTestArchive.h"

using namespace engine;
using namespace engine::testing;

namespace {
// Uses EXPECT because gtest's ASSERT macros need a function that returns void; after a failed open
// the caller gets null along with the recorded message.
std::unique_ptr<ZipArchive> openOrFail(const std::vector<std::uint8_t>& bytes, std::size_t maxEntries = 200) {
  ZipArchive::OpenFailure failure;
  std::unique_ptr<ZipArchive> archive = ZipArchive::open(bytes, maxEntries, failure);
  EXPECT_TRUE(archive) << failure.message;
  return archive;
}
}  // namespace

TEST(ZipArchive, ListsNamesSizesAndModesAsStored) {
  std::vector<std::uint8_t> bytes =
      ZipTestArchive().add("hello.wav", "hello").addSymlink("link", "/etc/passwd").add("nulXname", "x").bytes();
  // The explicit 8 keeps the text past the NUL; without it the string would end after "nul" and
  // replaceAll would throw on the differing lengths.
  ZipTestArchive::replaceAll(bytes, "nulXname", std::string("nul\0name", 8));
  const auto archive = openOrFail(bytes);
  ASSERT_TRUE(archive);
  const auto& entries = archive->entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "hello.wav");
  EXPECT_EQ(entries[0].declaredSize, 5u);
  EXPECT_FALSE(entries[0].nameHasNul);
  ASSERT_TRUE(entries[1].unixMode.has_value());
  EXPECT_TRUE(S_ISLNK(*entries[1].unixMode));
  EXPECT_EQ(entries[2].name, "nul name");  // how libzip shows it
  EXPECT_TRUE(entries[2].nameHasNul);
}

TEST(ZipArchive, AReadStopsOnceItsOutputPassesTheLimit) {
  const std::vector<std::uint8_t> zeros(17u << 20, 0);
  std::vector<std::uint8_t> lying = ZipTestArchive().add("bomb", zeros).bytes();
  // Only the fields that hold the uncompressed size change: the data still inflates to 17 MiB
  // while the headers declare 1000 bytes, so the 16 MiB limit has to act on the real output.
  ZipTestArchive::replaceAll(lying, ZipTestArchive::field32(17u << 20), ZipTestArchive::field32(1000));
  struct Case {
    const char* label;
    std::vector<std::uint8_t> archive;
    std::uint64_t limit;
    ZipArchive::ReadStatus status;
  };
  const Case cases[] = {
      {"exactly the limit", ZipTestArchive().add("a", "12345").bytes(), 5, ZipArchive::ReadStatus::Ok},
      {"one byte over", ZipTestArchive().add("a", "12345").bytes(), 4, ZipArchive::ReadStatus::TooLarge},
      {"header lies about the size", lying, 16u << 20, ZipArchive::ReadStatus::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto archive = openOrFail(c.archive);
    ASSERT_TRUE(archive);
    const ZipArchive::ReadResult read = archive->read(0, c.limit);
    EXPECT_EQ(read.status, c.status) << read.message;
    // The one Ok case has five bytes of content and a limit of 5, so the limit doubles as the
    // expected size.
    EXPECT_EQ(read.bytes.size(), c.status == ZipArchive::ReadStatus::Ok ? c.limit : 0u);
  }
  EXPECT_EQ(openOrFail(lying)->entries()[0].declaredSize, 1000u);
}

TEST(ZipArchive, DamagedDataFailsItsRead) {
  std::vector<std::uint8_t> bytes = ZipTestArchive().add("a", ZipTestArchive::bytesOf("spoken"), true).bytes();
  // Storing the entry leaves "spoken" findable in the archive. The size still fits, but the
  // recorded CRC belongs to the old text.
  ZipTestArchive::replaceAll(bytes, "spoken", "spokeN");
  const auto archive = openOrFail(bytes);
  ASSERT_TRUE(archive);
  const ZipArchive::ReadResult read = archive->read(0, 100);
  EXPECT_EQ(read.status, ZipArchive::ReadStatus::Failed);
  EXPECT_EQ(read.message, "CRC error");
  EXPECT_TRUE(read.bytes.empty());
}

TEST(ZipArchive, TooManyEntriesAreRefusedBeforeTheDirectoryIsRead) {
  ZipTestArchive builder;
  for (int i = 0; i < 11; ++i) builder.add("f" + std::to_string(i), "x");
  ZipArchive::OpenFailure failure;
  EXPECT_FALSE(ZipArchive::open(builder.bytes(), 10, failure));
  EXPECT_EQ(failure.error, ZipArchive::OpenError::TooManyEntries);
  EXPECT_EQ(failure.message, "11 entries, more than 10");
}
