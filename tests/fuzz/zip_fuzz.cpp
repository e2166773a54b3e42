// A voice-prompt archive as it comes from the server: opened, its entry names and kinds
// checked, and unpacked flat into a folder of private storage. Whatever the archive holds,
// nothing may be written outside the target's parent folder.
#include <filesystem>

#include "engine/storage/FileStorage.h"
#include "engine/zip/ArchiveUnpacker.h"
#include "engine/zip/ZipArchive.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::filesystem::path parent;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::silenceTraces();
  parent = fuzzing::scratchFolder() / "storage" / "sounds";
  std::filesystem::create_directories(parent);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  const std::span<const std::uint8_t> bytes(data, size);
  engine::UnpackLimits limits;
  limits.maxEntryBytes = 1u << 20;
  engine::ZipArchive::OpenFailure failure;
  if (auto archive = engine::ZipArchive::open(bytes, limits.maxEntries, failure)) {
    // The count the game expects is the archive's own, so that good archives reach the writes.
    limits.expectedFiles = archive->entries().size();
    for (std::size_t i = 0; i < archive->entries().size() && i < 4; ++i) archive->read(i, 4096);
  }
  const engine::FileStorage storage((fuzzing::scratchFolder() / "storage").string());
  engine::ArchiveUnpacker::unpackFlat(bytes, storage, "sounds/en", limits);
  for (const auto& entry : std::filesystem::directory_iterator(fuzzing::scratchFolder() / "storage"))
    if (entry.path() != parent) __builtin_trap();  // written beside the target's parent
  for (const auto& entry : std::filesystem::directory_iterator(parent)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("en")) __builtin_trap();  // written beside the target in its parent
  }
  std::filesystem::remove_all(parent / "en");
  return 0;
}
