#include "game/core/processors/FileProcessor.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"

namespace game {
namespace {

std::shared_ptr<engine::FileStorage>& current() {
  static std::shared_ptr<engine::FileStorage> s;
  return s;
}

// A path's trouble is traced when it begins, not at every later read or save that meets it.
enum class Direction { Read, Write };
std::set<std::pair<std::string, Direction>>& troubled() {
  static std::set<std::pair<std::string, Direction>> s;
  return s;
}
bool beginsTrouble(const std::string& path, Direction direction) {
  return troubled().insert({path, direction}).second;
}
void reportOnce(const std::string& path, Direction direction, const std::string& line) {
  if (beginsTrouble(path, direction)) engine::trace("[ FileProcessor ] : " + line);
}
void clearTrouble(const std::string& path, Direction direction) { troubled().erase({path, direction}); }

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// What a state file held: a value, or why there is none (no problem when it is missing).
struct Loaded {
  std::optional<nlohmann::json> value;
  bool missing = false;
  std::string problem;
};

Loaded load(const std::string& path) {
  if (!current()) return {std::nullopt, false, "there is no storage"};
  const engine::FileRead read = current()->read(path, FileProcessor::MAX_FILE);
  if (read.status == engine::FileStatus::Missing) return {std::nullopt, true, ""};
  if (!read.ok()) return {std::nullopt, false, read.reason};
  if (read.bytes.empty()) return {std::nullopt, false, "it is empty"};
  const auto text = FileProcessor::unframe(read.bytes);
  if (!text) return {std::nullopt, false, "it is shorter than its length prefix"};
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return {std::nullopt, false, "it does not hold JSON"};
  return {std::move(json), false, ""};
}

bool isFalsy(const nlohmann::json& data) {
  if (data.is_null()) return true;
  if (data.is_boolean()) return !data.get<bool>();
  if (data.is_number_float()) return data.get<double>() == 0 || std::isnan(data.get<double>());
  if (data.is_number()) return data == 0;
  if (data.is_string()) return data.get_ref<const std::string&>().empty();
  return false;
}

// Invalid UTF-8 in a text is replaced rather than thrown at the caller.
std::string textOf(const nlohmann::json& data) {
  return isFalsy(data) ? "null" : data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

struct Stored {
  engine::FileResult result;
  std::string setAsideAs;  // where a folder that stood in the file's place went
};

// Writes the framed text; a folder standing in the file's place is renamed aside first.
Stored store(const std::string& path, const std::string& text) {
  if (!current()) return {{engine::FileStatus::Unwritable, "there is no storage"}, ""};
  if (text.size() > FileProcessor::MAX_TEXT)
    return {{engine::FileStatus::TooLarge, "the text is too long for its length prefix"}, ""};
  const std::vector<std::uint8_t> bytes = FileProcessor::frame(text);
  Stored stored{current()->write(path, bytes), ""};
  if (stored.result.status != engine::FileStatus::Folder) return stored;
  const engine::FileMove aside = current()->moveAside(path);
  if (!aside.ok()) return {{aside.status, "a folder stands there and " + aside.reason}, ""};
  return {current()->write(path, bytes), aside.newPath};
}

std::string setAsideNote(const Stored& stored) {
  return stored.setAsideAs.empty() ? "" : "; the folder in its place was set aside as " + quoted(stored.setAsideAs);
}

}  // namespace

void FileProcessor::setStorage(std::shared_ptr<engine::FileStorage> storage) {
  current() = std::move(storage);
  troubled().clear();
}

const std::shared_ptr<engine::FileStorage>& FileProcessor::storage() { return current(); }

bool FileProcessor::isFileExisted(const std::string& path) { return current() && current()->exists(path); }

std::vector<std::uint8_t> FileProcessor::frame(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() + 2);
  bytes.push_back(static_cast<std::uint8_t>((text.size() >> 8) & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

std::optional<std::string> FileProcessor::unframe(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const std::size_t length = (static_cast<std::size_t>(bytes[0]) << 8) | bytes[1];
  if (bytes.size() < 2 + length) return std::nullopt;
  return std::string(bytes.begin() + 2, bytes.begin() + 2 + static_cast<std::ptrdiff_t>(length));
}

bool FileProcessor::saveToFile(const std::string& path, const nlohmann::json& data) {
  const Stored stored = store(path, textOf(data));
  if (!stored.result.ok()) {
    reportOnce(path, Direction::Write, "cannot write " + quoted(path) + " (" + stored.result.reason + ")");
    return false;
  }
  clearTrouble(path, Direction::Write);
  if (!stored.setAsideAs.empty()) engine::trace("[ FileProcessor ] : wrote " + quoted(path) + setAsideNote(stored));
  return true;
}

std::optional<nlohmann::json> FileProcessor::loadFromFile(const std::string& path) {
  Loaded loaded = load(path);
  if (loaded.value) clearTrouble(path, Direction::Read);
  else if (!loaded.missing && loaded.problem != "it is empty")
    reportOnce(path, Direction::Read, quoted(path) + " is unreadable (" + loaded.problem + ")");
  return std::move(loaded.value);
}

nlohmann::json FileProcessor::loadOrRestore(const std::string& path,
                                            const std::function<bool(const nlohmann::json&)>& isValid,
                                            const nlohmann::json& defaults) {
  Loaded loaded = load(path);
  if (loaded.value && isValid(*loaded.value)) {
    clearTrouble(path, Direction::Read);
    return std::move(*loaded.value);
  }
  const std::string problem = loaded.value ? "it does not hold the expected record" : loaded.problem;
  const Stored stored = store(path, textOf(defaults));
  if (stored.result.ok()) {
    clearTrouble(path, Direction::Read);
    clearTrouble(path, Direction::Write);
    if (!loaded.missing)
      engine::trace("[ FileProcessor ] : " + quoted(path) + " was unreadable (" + problem +
                    "); written anew with the defaults" + setAsideNote(stored));
    return defaults;
  }
  const std::string trouble = loaded.missing
                                  ? "cannot write " + quoted(path) + " (" + stored.result.reason + ")"
                                  : quoted(path) + " is unreadable (" + problem + ") and cannot be replaced (" +
                                        stored.result.reason + ")";
  // The one line for both: later reads and saves of this path stay quiet while it fails.
  const bool readBegins = beginsTrouble(path, Direction::Read);
  const bool writeBegins = beginsTrouble(path, Direction::Write);
  if (readBegins || writeBegins)
    engine::trace("[ FileProcessor ] : " + trouble + "; the game goes on with the defaults in memory");
  return defaults;
}

bool FileProcessor::removeFile(const std::string& path) {
  if (!current()) return false;
  const engine::FileResult removed = current()->removeFile(path);
  if (removed.ok() || removed.status == engine::FileStatus::Missing) return true;
  if (removed.status == engine::FileStatus::Folder) {
    const engine::FileMove aside = current()->moveAside(path);
    if (aside.ok()) {
      engine::trace("[ FileProcessor ] : the folder in place of " + quoted(path) + " was set aside as " +
                    quoted(aside.newPath));
      return true;
    }
    reportOnce(path, Direction::Write, "cannot set aside the folder in place of " + quoted(path) + " (" +
                                           aside.reason + ")");
    return false;
  }
  reportOnce(path, Direction::Write, "cannot remove " + quoted(path) + " (" + removed.reason + ")");
  return false;
}

}  // namespace game
