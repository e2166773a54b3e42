#pragma once
// Folders of voice-like files for the unpack tests: the files as a name -> content map, the
// archive that holds them, what a folder or a whole tree holds on disk, and a storage that
// holds an old complete voice folder.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileStorage.h"
#include "engine/zip/ArchiveUnpacker.h"
#include "tests/engine/zip/ZipTestArchive.h"
#include "tests/support/TempFolder.h"

namespace engine::testing {

using Files = std::map<std::string, std::string>;

constexpr std::size_t VOICE_FILES = 74;

// "voice_00.wav", "voice_01.wav", ..., each holding tag, its number and `padding` more bytes.
inline Files voiceFiles(std::size_t count, std::string_view tag, std::size_t padding = 0) {
  Files files;
  for (std::size_t i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "voice_%02zu.wav", i);
    files[name] = std::string(tag) + " " + std::to_string(i) + std::string(padding, 'x');
  }
  return files;
}

inline ZipTestArchive archiveOf(const Files& files) {
  ZipTestArchive archive;
  for (const auto& [name, content] : files) archive.add(name, content);
  return archive;
}

inline void writeFolder(const std::filesystem::path& folder, const Files& files) {
  std::filesystem::create_directories(folder);
  for (const auto& [name, content] : files) std::ofstream(folder / name, std::ios::binary) << content;
}

// Every path under root, relative to it, with a file's content; a folder reads "<folder>" and
// a link "<link>".
inline Files treeOf(const std::filesystem::path& root) {
  Files tree;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const std::string relative = std::filesystem::relative(it->path(), root).string();
    if (it->is_symlink()) {
      tree[relative] = "<link>";
    } else if (it->is_directory()) {
      tree[relative] = "<folder>";
    } else {
      std::ostringstream content;
      content << std::ifstream(it->path(), std::ios::binary).rdbuf();
      tree[relative] = content.str();
    }
  }
  return tree;
}

inline Files filesIn(const std::filesystem::path& folder) {
  return std::filesystem::is_directory(folder) ? treeOf(folder) : Files{};
}

// A storage holding an old complete voice folder "localizationSounds/en" (with a file the new
// archive lacks) next to another language's folder.
struct VoiceFolderTest : ::testing::Test {
  pellowin::testing::TempFolder temp;
  engine::FileStorage storage{temp.path().string()};
  const std::filesystem::path parent = temp / "localizationSounds";
  const std::filesystem::path target = parent / "en";
  const Files oldFiles = [] {
    Files files = voiceFiles(VOICE_FILES - 1, "old");
    files["stale.wav"] = "old";
    return files;
  }();
  const Files newFiles = voiceFiles(VOICE_FILES, "new");

  void SetUp() override {
    writeFolder(target, oldFiles);
    writeFolder(parent / "de", voiceFiles(3, "de"));
  }

  engine::UnpackResult unpack(const std::vector<std::uint8_t>& bytes, engine::UnpackLimits limits = {VOICE_FILES},
                              const std::string& folder = "localizationSounds/en/") {
    return engine::ArchiveUnpacker::unpackFlat(bytes, storage, folder, limits);
  }
  // The tree once "en" holds exactly `files`.
  Files treeWithTarget(Files tree, const Files& files) const {
    std::erase_if(tree, [](const auto& item) { return item.first.starts_with("localizationSounds/en/"); });
    tree["localizationSounds"] = tree["localizationSounds/en"] = "<folder>";
    for (const auto& [name, content] : files) tree["localizationSounds/en/" + name] = content;
    return tree;
  }
};

}  // namespace engine::testing
