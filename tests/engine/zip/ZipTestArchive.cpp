/*
 * Collects entries in memory and has libzip write them into an archive only when bytes() is
 * called. The add methods queue entries in call order, which becomes their index order, and return
 * the builder for chaining. The static helpers then patch the finished bytes, since libzip
 * computes sizes and checksums itself while writing.
 */
#include "tests/engine/zip/ZipTestArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <stdexcept>

namespace engine::testing {

ZipTestArchive& ZipTestArchive::add(std::string name, std::vector<std::uint8_t> bytes, bool stored) {
  m_entries.push_back({std::move(name), std::move(bytes), stored ? Kind::StoredFile : Kind::File});
  return *this;
}

ZipTestArchive& ZipTestArchive::addFolder(std::string name) {
  m_entries.push_back({std::move(name), {}, Kind::Folder});
  return *this;
}

ZipTestArchive& ZipTestArchive::addSymlink(std::string name, std::string_view linkTarget) {
  m_entries.push_back({std::move(name), bytesOf(linkTarget), Kind::Symlink});
  return *this;
}

std::vector<std::uint8_t> ZipTestArchive::bytes() const {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
  // zip_close drops the archive's reference to the source, so this extra one keeps the buffer
  // alive until the zip_source_free below.
  zip_source_keep(memory);  // it holds the archive once zip_close has written it
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
  if (!archive) throw std::runtime_error(zip_error_strerror(&error));
  for (const Entry& entry : m_entries) {
    zip_int64_t index = -1;
    if (entry.kind == Kind::Folder) {
      index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
    } else {
      // The final 0 leaves the buffer ours: libzip reads it during zip_close, so m_entries must
      // stay unchanged until then.
      zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
      index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
      // A successful add hands the source to the archive; after a failed one it still has to be
      // freed here.
      if (index < 0) zip_source_free(source);
    }
    if (index < 0) throw std::runtime_error(entry.name + ": " + zip_strerror(archive));
    const auto at = static_cast<zip_uint64_t>(index);
    if (entry.kind == Kind::StoredFile) zip_set_file_compression(archive, at, ZIP_CM_STORE, 0);
    // The Unix mode sits in the upper 16 bits of the attributes: S_IFLNK | 0777 is 0xA1FF, stored
    // as 0xA1FF0000.
    if (entry.kind == Kind::Symlink)
      zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
  }
  if (zip_close(archive) != 0) throw std::runtime_error(zip_strerror(archive));

  zip_source_open(memory);
  zip_source_seek(memory, 0, SEEK_END);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(zip_source_tell(memory)));
  zip_source_seek(memory, 0, SEEK_SET);
  zip_source_read(memory, out.data(), out.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return out;
}

void ZipTestArchive::replaceAll(std::vector<std::uint8_t>& archive, std::string_view from, std::string_view to) {
  if (from.size() != to.size()) throw std::invalid_argument("replaceAll keeps the length");
  int replaced = 0;
  // The cast matters where char is signed: byte 0xE8 would otherwise compare as 232 against -24.
  const auto same = [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); };
  for (auto at = archive.begin();
       (at = std::search(at, archive.end(), from.begin(), from.end(), same)) != archive.end();) {
    // The search goes on behind the copied bytes, so a replacement is never matched again.
    at = std::copy(to.begin(), to.end(), at);
    ++replaced;
  }
  // Throwing here stops a test from running on an archive it failed to alter.
  if (replaced == 0) throw std::invalid_argument("nothing to replace");
}

std::string ZipTestArchive::field32(std::uint32_t value) {
  std::string bytes(4, '\0');
  // Lowest byte first, as zip stores numbers: 1000 is 0x3E8 and gives E8 03 00 00.
  for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
  return bytes;
}

}  // namespace engine::testing
