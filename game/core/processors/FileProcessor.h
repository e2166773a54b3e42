#pragma once
// The app's state files in private storage: one JSON value each, framed as a 2-byte
// big-endian length followed by that many bytes of compact UTF-8 JSON.
//
// Nothing here throws, and no save waits on the disk: saves go to the storage's
// BackgroundWriter, and every read sees the content last saved, on disk or still on its way.
// flush() waits until every save is on disk: the app flushes as it quits.
//
// A state file that is missing, or damaged (empty, cut short, not JSON, too large for its
// frame, or no regular file: a folder, FIFO, device or link), reads as none and may be
// replaced; a folder standing in its place is renamed aside (its content kept). A file the
// system refuses to read (permissions, an I/O error) may be whole: it is left as it stands,
// and saves of it are refused, until a read of it works again. Without storage every file
// reads as missing and nothing is saved, quietly. Where storage refuses, the game goes on
// with what it holds in memory, and each path's trouble is traced once until that path works
// again.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/StoredValue.h"

namespace engine {
class FileStorage;
}

namespace game {

class FileProcessor {
 public:
  static constexpr std::size_t MAX_TEXT = 0xFFFF;     // what the 2-byte prefix can count
  static constexpr std::size_t MAX_FILE = 2 + MAX_TEXT;

  // The private storage the paths are relative to (set once at start-up; tests set a folder).
  // Null: none, nothing is saved. The saves still on their way to the previous storage are
  // written first.
  static void setStorage(std::shared_ptr<engine::FileStorage> storage);
  static const std::shared_ptr<engine::FileStorage>& storage();
  // Waits until every save handed over so far is on disk (or has failed, traced).
  static void flush();

  // Whether anything (a file, a folder, a link, or a save on its way) stands under that name.
  static bool isFileExisted(const std::string& path);
  // Saves data framed, replacing the file whole; a missing or falsy value (null, false, 0,
  // NaN, "") is written as "null". A text longer than the prefix can count is refused with a
  // trace. False when nothing will be written (too long, no storage, a file left as it
  // stands); a write that fails on the disk is traced by the writer and leaves the old file.
  static bool saveToFile(const std::string& path, const nlohmann::json& data);
  // The parsed value; nothing when the file is missing, empty, unusable or not JSON.
  static std::optional<nlohmann::json> loadFromFile(const std::string& path);
  // The same read, telling a missing file from a damaged and an unreadable one.
  static engine::StoredValue readState(const std::string& path);
  // The stored value when it passes isValid. Else the defaults, saved in the file's place
  // when it is missing or damaged; an unreadable file is left as it stands.
  static nlohmann::json loadOrRestore(const std::string& path, const std::function<bool(const nlohmann::json&)>& isValid,
                                      const nlohmann::json& defaults);
  // Removes a file or link; a folder is renamed aside. A save of it still on its way is
  // written first. False when something still stands there.
  static bool removeFile(const std::string& path);

  static std::vector<std::uint8_t> frame(const std::string& text);
  static std::optional<std::string> unframe(const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
