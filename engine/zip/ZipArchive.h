#pragma once
// A zip archive read with libzip from bytes in memory: its entries with name, declared size
// and unix mode, and each entry's bytes read under a hard size limit. The archive is a view:
// the bytes given to open must outlive it.
//
// Nothing here trusts the archive. The declared sizes are only what the headers claim; a read
// stops as soon as the real output passes its limit, so an entry that lies about its size
// cannot fill memory. libzip shows a NUL byte in a stored name as a blank, so the names are
// also read straight from the central directory, and an entry whose stored name holds a NUL
// says so. An archive that declares more entries than the caller allows is refused before
// libzip reads its directory. Bytes that are no zip archive (truncated, an HTML page) are
// refused at open.
//
// One archive is used by one thread at a time; separate archives share nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct zip;

namespace engine {

class ZipArchive {
 public:
  struct Entry {
    std::string name;                       // UTF-8, as the entry would be written
    bool nameHasNul = false;                // the stored name holds a NUL byte (shown as a blank in name)
    std::uint64_t declaredSize = 0;         // the uncompressed size the headers claim, unverified
    std::optional<std::uint32_t> unixMode;  // st_mode bits, when a unix system wrote the entry
  };

  enum class OpenError { NotAnArchive, TooManyEntries };
  struct OpenFailure {
    OpenError error = OpenError::NotAnArchive;
    std::string message;
  };

  enum class ReadStatus { Ok, TooLarge, Failed };
  struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    std::vector<std::uint8_t> bytes;  // the whole entry when Ok, else empty
    std::string message;              // why it failed (libzip's text for damaged data, a CRC error)
  };

  // The archive, or nothing with failure filled in.
  static std::unique_ptr<ZipArchive> open(std::span<const std::uint8_t> bytes, std::size_t maxEntries,
                                          OpenFailure& failure);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // In archive order.
  const std::vector<Entry>& entries() const { return m_entries; }
  // The entry's bytes, checked against its CRC. TooLarge as soon as more than maxBytes come
  // out, whatever the entry declares.
  ReadResult read(std::size_t index, std::uint64_t maxBytes);

 private:
  ZipArchive(zip* archive, std::vector<Entry> entries);

  zip* m_archive;
  std::vector<Entry> m_entries;
};

}  // namespace engine
