#pragma once
// The app's state files in private storage: one JSON value each, framed as a 2-byte
// big-endian length followed by that many bytes of compact UTF-8 JSON.
//
// Nothing here throws. A state file that cannot be used (damaged, too large for its frame,
// unreadable, or no regular file: a folder, FIFO, device or link) reads as none. Writes
// replace the file whole; a folder standing in its place is renamed aside (its content kept)
// so that the state can be saved again. Where storage refuses, the game goes on with what it
// holds in memory, and each path's trouble is traced once until that path works again.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FileStorage;
}

namespace game {

class FileProcessor {
 public:
  static constexpr std::size_t MAX_TEXT = 0xFFFF;     // what the 2-byte prefix can count
  static constexpr std::size_t MAX_FILE = 2 + MAX_TEXT;

  // The private storage the paths are relative to (set once at start-up; tests set a folder).
  static void setStorage(std::shared_ptr<engine::FileStorage> storage);
  static const std::shared_ptr<engine::FileStorage>& storage();

  // Whether anything (a file, a folder, a link) stands under that name.
  static bool isFileExisted(const std::string& path);
  // Writes data framed, replacing the file whole; a missing or falsy value (null, false, 0,
  // NaN, "") is written as "null". A text longer than the prefix can count is refused with a
  // trace (nothing is written). False when nothing was written; the old file is then whole.
  static bool saveToFile(const std::string& path, const nlohmann::json& data);
  // The parsed value; nothing when the file is missing, empty, unusable or not JSON.
  static std::optional<nlohmann::json> loadFromFile(const std::string& path);
  // The stored value when it passes isValid; else defaults, written in the file's place where
  // storage allows it.
  static nlohmann::json loadOrRestore(const std::string& path, const std::function<bool(const nlohmann::json&)>& isValid,
                                      const nlohmann::json& defaults);
  // Removes a file or link; a folder is renamed aside. False when something still stands there.
  static bool removeFile(const std::string& path);

  static std::vector<std::uint8_t> frame(const std::string& text);
  static std::optional<std::string> unframe(const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
