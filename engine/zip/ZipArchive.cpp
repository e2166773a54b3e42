/*
 * Opens a zip archive held in memory in two passes: the code first walks the central directory
 * itself for the entry count and the raw names, then libzip opens the same bytes. Both views must
 * agree on the count and on each name, or open fails. What passes becomes the entry list, whose
 * positions are libzip's indexes, and read uses such an index to decompress one entry in chunks.
 * The bytes are not copied at open, so reads still go to the caller's memory.
 */
#include "engine/zip/ZipArchive.h"

#include <zip.h>

#include <algorithm>

namespace engine {
namespace {

// Written as little() returns them: the file bytes 50 4b 05 06 read as 0x06054b50.
constexpr std::uint32_t END_OF_DIRECTORY_SIGNATURE = 0x06054b50;
constexpr std::uint32_t DIRECTORY_ENTRY_SIGNATURE = 0x02014b50;
// Both sizes cover only the fixed part of a record; names, extra fields and comments follow it.
constexpr std::size_t END_OF_DIRECTORY_SIZE = 22;
constexpr std::size_t DIRECTORY_ENTRY_SIZE = 46;
constexpr std::size_t MAX_COMMENT_SIZE = 0xffff;
constexpr std::size_t READ_CHUNK = 64 * 1024;

// Reads an unsigned number stored lowest byte first: the bytes 34 12 with width 2 give 0x1234. The
// width may be 4 at most, and the caller must have checked that at + width lies inside the bytes.
std::uint32_t little(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

struct Directory {
  std::size_t offset = 0;
  std::size_t size = 0;
  std::size_t count = 0;
};

// The end-of-central-directory record nearest the end whose directory lies before it.
std::optional<Directory> findDirectory(std::span<const std::uint8_t> bytes, std::string& message) {
  if (bytes.size() < END_OF_DIRECTORY_SIZE) {
    message = "too short for a zip archive";
    return std::nullopt;
  }
  // The record ends with a comment of up to 65535 bytes, so its start is searched backwards over
  // that range. With exactly 22 bytes, last and first are both 0 and the loop tests position 0
  // once.
  const std::size_t last = bytes.size() - END_OF_DIRECTORY_SIZE;
  const std::size_t first = last > MAX_COMMENT_SIZE ? last - MAX_COMMENT_SIZE : 0;
  for (std::size_t at = last + 1; at-- > first;) {
    if (little(bytes, at, 4) != END_OF_DIRECTORY_SIGNATURE) continue;
    const Directory directory{little(bytes, at + 16, 4), little(bytes, at + 12, 4), little(bytes, at + 10, 2)};
    if (directory.count == 0xffff || directory.size == 0xffffffff || directory.offset == 0xffffffff) {
      // Only archives of more than 65535 entries or 4 GiB need the 64-bit records.
      message = "a zip64 directory, which no archive within the limits needs";
      return std::nullopt;
    }
    // A signature that merely occurs inside the comment is passed over when its supposed directory
    // would reach beyond it. This check also keeps end in readStoredNames within the bytes.
    if (directory.offset + directory.size <= at) return directory;
  }
  message = "no end of central directory: a truncated archive, or no zip archive";
  return std::nullopt;
}

// The stored names, byte for byte, in directory order.
std::optional<std::vector<std::string>> readStoredNames(std::span<const std::uint8_t> bytes,
                                                        const Directory& directory) {
  std::vector<std::string> names;
  std::size_t at = directory.offset;
  const std::size_t end = directory.offset + directory.size;
  for (std::size_t i = 0; i < directory.count; ++i) {
    // The fixed part must fit before its fields are read, since little() checks no bounds.
    if (at + DIRECTORY_ENTRY_SIZE > end || little(bytes, at, 4) != DIRECTORY_ENTRY_SIGNATURE) return std::nullopt;
    const std::size_t nameSize = little(bytes, at + 28, 2);
    // A record with a 5-byte name, no extra field and no comment takes 46 + 5 = 51 bytes; the next
    // one starts right after it.
    const std::size_t recordSize =
        DIRECTORY_ENTRY_SIZE + nameSize + little(bytes, at + 30, 2) + little(bytes, at + 32, 2);
    if (at + recordSize > end) return std::nullopt;
    // The explicit length keeps a NUL inside the name, where a C string would end at it.
    names.emplace_back(reinterpret_cast<const char*>(bytes.data() + at + DIRECTORY_ENTRY_SIZE), nameSize);
    at += recordSize;
  }
  return names;
}

// The text may belong to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string libzipMessage(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string message = zip_error_strerror(&error);
  zip_error_fini(&error);
  return message;
}

}  // namespace

ZipArchive::ZipArchive(zip* archive, std::vector<Entry> entries) : m_archive(archive), m_entries(std::move(entries)) {}

// Discarding closes the archive without writing and frees the source with it.
ZipArchive::~ZipArchive() { zip_discard(m_archive); }

std::unique_ptr<ZipArchive> ZipArchive::open(std::span<const std::uint8_t> bytes, std::size_t maxEntries,
                                             OpenFailure& failure) {
  // The reset leaves NotAnArchive as the error, so most refusals below only set the message.
  failure = {};
  const std::optional<Directory> directory = findDirectory(bytes, failure.message);
  if (!directory) return nullptr;
  if (directory->count > maxEntries) {
    failure = {OpenError::TooManyEntries,
               std::to_string(directory->count) + " entries, more than " + std::to_string(maxEntries)};
    return nullptr;
  }
  const std::optional<std::vector<std::string>> storedNames = readStoredNames(bytes, *directory);
  if (!storedNames) {
    failure.message = "a damaged central directory";
    return nullptr;
  }

  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer, which stays the caller's.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    failure.message = zip_error_strerror(&error);
    zip_error_fini(&error);
    // libzip takes over the source only when the opening succeeds; after a failure it is still
    // ours to free.
    if (source) zip_source_free(source);
    return nullptr;
  }
  zip_error_fini(&error);
  // From here the archive owns the source.
  std::unique_ptr<ZipArchive> result(new ZipArchive(archive, {}));

  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || static_cast<std::size_t>(count) != storedNames->size()) {
    failure.message = "the central directory and libzip disagree on the number of entries";
    return nullptr;
  }
  for (std::size_t i = 0; i < storedNames->size(); ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    std::string stored = (*storedNames)[i];
    Entry entry;
    // Must come before the replacement below, which removes the NULs.
    entry.nameHasNul = stored.find('\0') != std::string::npos;
    std::replace(stored.begin(), stored.end(), '\0', ' ');  // as libzip shows it
    // The raw form is compared with the stored bytes, while stat.name below is the name converted
    // to UTF-8.
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (!raw || stored != raw || zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
      // libzip may take a name from an extra field; never write under a name the directory does not hold.
      failure.message = "entry " + std::to_string(i) + " has a name libzip reads otherwise";
      return nullptr;
    }
    entry.name = stat.name;
    // A declared size of 0 can therefore also mean that libzip knows none.
    entry.declaredSize = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Unix systems keep st_mode in the upper 16 bits: 0x81A40000 gives 0x81A4, octal 100644, a
    // regular file.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 && system == ZIP_OPSYS_UNIX)
      entry.unixMode = attributes >> 16;
    // Appended for each index without gaps, because read passes a position in this list to libzip
    // as its index.
    result->m_entries.push_back(std::move(entry));
  }
  return result;
}

ZipArchive::ReadResult ZipArchive::read(std::size_t index, std::uint64_t maxBytes) {
  ReadResult result;
  if (index >= m_entries.size()) {
    result.message = "no entry " + std::to_string(index);
    return result;
  }
  zip_file_t* file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
  if (!file) {
    result.message = zip_strerror(m_archive);
    return result;
  }
  // The smaller of the two sizes, so a false declared size cannot reserve more than maxBytes.
  result.bytes.reserve(static_cast<std::size_t>(std::min(m_entries[index].declaredSize, maxBytes)));
  std::vector<std::uint8_t> chunk(READ_CHUNK);
  for (;;) {
    // The loop has to go on until 0 is returned: libzip compares the CRC at the end of the data
    // and reports a mismatch as a read error.
    const zip_int64_t got = zip_fread(file, chunk.data(), chunk.size());
    if (got < 0) {
      result.message = zip_file_strerror(file);
      result.bytes = {};
      break;
    }
    if (got == 0) {
      result.status = ReadStatus::Ok;
      break;
    }
    // Tested before the chunk is kept. With maxBytes 100000, chunks of 65536 and 34464 bytes just
    // fit; one byte more gives TooLarge.
    if (result.bytes.size() + static_cast<std::uint64_t>(got) > maxBytes) {
      result.status = ReadStatus::TooLarge;
      result.message = "more than " + std::to_string(maxBytes) + " bytes uncompressed";
      result.bytes = {};
      break;
    }
    result.bytes.insert(result.bytes.end(), chunk.begin(), chunk.begin() + got);
  }
  // Closed on every path out of the loop, but an error here only changes a result that was Ok, so
  // an earlier reason is kept.
  const int closed = zip_fclose(file);
  if (result.status == ReadStatus::Ok && closed != 0) {
    result.status = ReadStatus::Failed;
    result.message = libzipMessage(closed);
    result.bytes = {};
  }
  return result;
}

}  // namespace engine
