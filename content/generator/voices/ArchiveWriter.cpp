/*
 * Collects named byte buffers and writes them out as one zip archive. add() only stores an entry;
 * write() hands them all to libzip, which reads the buffers and produces the file in zip_close.
 * The finished archive is then renamed into place.
 */
#include "ArchiveWriter.h"

#include <zip.h>

namespace voicegen {
namespace fs = std::filesystem;

namespace {
constexpr time_t FIXED_MTIME = 1577836800;  // 2020-01-01, any fixed moment will do
}

void ArchiveWriter::add(std::string name, std::vector<std::uint8_t> bytes) {
  m_entries.push_back({std::move(name), std::move(bytes)});
}

bool ArchiveWriter::write(const fs::path& path, std::string& error) const {
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  // The same folder means the same file system, so the rename need not copy.
  const fs::path temporary = path.string() + ".tmp";
  int code = 0;
  zip_t* archive = zip_open(temporary.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t zerror;
    zip_error_init_with_code(&zerror, code);
    error = "cannot create " + temporary.string() + ": " + zip_error_strerror(&zerror);
    zip_error_fini(&zerror);
    return false;
  }
  for (const Entry& entry : m_entries) {
    // The bytes stay owned by this writer until zip_close has read them.
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    // Without an overwrite flag, a second entry of the same name is refused, and write() fails.
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful add passes the source to the archive; only after a failed one must it be
      // freed here.
      if (source) zip_source_free(source);
      error = entry.name + ": " + zip_strerror(archive);
      zip_discard(archive);
      return false;
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), FIXED_MTIME, 0);
  }
  if (zip_close(archive) != 0) {
    error = "cannot write " + temporary.string() + ": " + zip_strerror(archive);
    // A failed zip_close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, path, ec);
  if (ec) {
    error = "cannot rename to " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace voicegen
