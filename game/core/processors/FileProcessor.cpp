/*
 * Reads and writes framed JSON state files over a FileStorage and the BackgroundWriter made for
 * it. A save turns the value into text, frames it and queues it; a load asks the writer for a
 * queued save before it reads the disk, then unframes and parses. Two sets of paths steer the
 * rest: one keeps a trouble from being traced again until it clears, the other blocks saves to
 * files the system refused to read. setStorage comes first, as without it loads find nothing and
 * saves return false.
 */
#include "game/core/processors/FileProcessor.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/Trace.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/FileStorage.h"

namespace game {
namespace {

using engine::StoredStatus;
using engine::StoredValue;

// setStorage creates and drops the two together, so code that has found files set uses writer
// without a check.
struct Storage {
  std::shared_ptr<engine::FileStorage> files;
  std::unique_ptr<engine::BackgroundWriter> writer;
};
Storage& current() {
  static Storage s;
  return s;
}

// A path's trouble is traced when it begins, not at every later read or save that meets it.
enum class Direction { Read, Write };
std::set<std::pair<std::string, Direction>>& troubled() {
  static std::set<std::pair<std::string, Direction>> s;
  return s;
}
bool beginsTrouble(const std::string& path, Direction direction) {
  // insert reports true just for a pair not yet in the set, so reading and writing the same path
  // are traced apart.
  return troubled().insert({path, direction}).second;
}
void reportOnce(const std::string& path, Direction direction, const std::string& line) {
  if (beginsTrouble(path, direction)) engine::trace("[ FileProcessor ] : " + line);
}
void clearTrouble(const std::string& path, Direction direction) { troubled().erase({path, direction}); }

// Files the system refused to read: never replaced until a read of them works again.
std::set<std::string>& leftAsTheyStand() {
  static std::set<std::string> s;
  return s;
}

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// What a state file holds, and whether that came from the disk or from a save on its way.
struct Loaded {
  StoredValue stored;
  bool fromDisk = false;
};

StoredValue parse(const std::vector<std::uint8_t>& bytes) {
  // Tested apart from the short-frame case because readState leaves this problem text untraced and
  // compares it word for word.
  if (bytes.empty()) return {StoredStatus::Damaged, nullptr, "it is empty"};
  const auto text = FileProcessor::unframe(bytes);
  if (!text) return {StoredStatus::Damaged, nullptr, "it is shorter than its length prefix"};
  // The false turns parse exceptions off: bad JSON comes back as a discarded value.
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) return {StoredStatus::Damaged, nullptr, "it does not hold JSON"};
  return {StoredStatus::Found, std::move(json), ""};
}

Loaded load(const std::string& path) {
  const Storage& storage = current();
  if (!storage.files) return {};  // no storage: nothing is stored (the runtime said so)
  // The queued save is newer than the disk, so it wins. Its fromDisk is false, as it proves
  // nothing about reading the file, and callers then neither trace nor clear a read trouble.
  if (const engine::BackgroundWriter::Content saving = storage.writer->pending(path)) return {parse(*saving), false};
  const engine::FileRead read = storage.files->read(path, FileProcessor::MAX_FILE);
  Loaded loaded{{}, true};
  switch (read.status) {
    case engine::FileStatus::Ok: loaded.stored = parse(read.bytes); break;
    case engine::FileStatus::Missing: break;
    // Refused: a link on the way leads out of the storage; the file is not ours to replace.
    case engine::FileStatus::Unreadable:
    case engine::FileStatus::Refused: loaded.stored = {StoredStatus::Unreadable, nullptr, read.reason}; break;
    default: loaded.stored = {StoredStatus::Damaged, nullptr, read.reason}; break;
  }
  // Each disk read decides afresh whether saves are blocked, so a path that reads again, or turns
  // out missing, accepts saves from then on.
  if (loaded.stored.status == StoredStatus::Unreadable)
    leftAsTheyStand().insert(path);
  else
    leftAsTheyStand().erase(path);
  return loaded;
}

bool isFalsy(const nlohmann::json& data) {
  if (data.is_null()) return true;
  if (data.is_boolean()) return !data.get<bool>();
  // NaN equals nothing, itself included, so the comparison with 0 misses it.
  if (data.is_number_float()) return data.get<double>() == 0 || std::isnan(data.get<double>());
  if (data.is_number()) return data == 0;
  if (data.is_string()) return data.get_ref<const std::string&>().empty();
  return false;
}

// Invalid UTF-8 in a text is replaced rather than thrown at the caller.
std::string textOf(const nlohmann::json& data) {
  return isFalsy(data) ? "null" : data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void FileProcessor::setStorage(std::shared_ptr<engine::FileStorage> storage) {
  Storage& s = current();
  s.writer.reset();  // writes what is on its way to the previous storage
  s.files = std::move(storage);
  if (s.files) s.writer = std::make_unique<engine::BackgroundWriter>(s.files);
  // Both sets describe paths of the previous storage and would silence traces or block saves in
  // the new one.
  troubled().clear();
  leftAsTheyStand().clear();
}

const std::shared_ptr<engine::FileStorage>& FileProcessor::storage() { return current().files; }

void FileProcessor::flush() {
  if (current().writer) current().writer->flush();
}

bool FileProcessor::isFileExisted(const std::string& path) {
  const Storage& s = current();
  return s.files && (s.writer->pending(path) || s.files->exists(path));
}

std::vector<std::uint8_t> FileProcessor::frame(const std::string& text) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() + 2);
  // High byte first: 300 bytes of text give 0x01 0x2C, which unframe reads back as 1 * 256 + 44.
  bytes.push_back(static_cast<std::uint8_t>((text.size() >> 8) & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(text.size() & 0xFF));
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

std::optional<std::string> FileProcessor::unframe(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < 2) return std::nullopt;
  const std::size_t length = (static_cast<std::size_t>(bytes[0]) << 8) | bytes[1];
  // Bytes beyond the stated length are ignored; a length of 0 gives an empty text, which then
  // fails as JSON.
  if (bytes.size() < 2 + length) return std::nullopt;
  return std::string(bytes.begin() + 2, bytes.begin() + 2 + static_cast<std::ptrdiff_t>(length));
}

bool FileProcessor::saveToFile(const std::string& path, const nlohmann::json& data) {
  const Storage& s = current();
  if (!s.files || leftAsTheyStand().count(path)) return false;  // said so already
  const std::string text = textOf(data);
  // Measured in bytes of the finished text: 65535 fits, 65536 would wrap to a length of 0.
  if (text.size() > MAX_TEXT) {
    reportOnce(path, Direction::Write, "cannot write " + quoted(path) + " (the text is too long for its length prefix)");
    return false;
  }
  // Clears the length trouble as soon as the text fits, so a later too-long one is traced again.
  // The true below means queued, not yet on disk.
  clearTrouble(path, Direction::Write);
  s.writer->write(path, frame(text));
  return true;
}

StoredValue FileProcessor::readState(const std::string& path) {
  Loaded loaded = load(path);
  const StoredValue& stored = loaded.stored;
  if (!loaded.fromDisk) return std::move(loaded.stored);
  // An empty damaged file changes nothing in the trace record here, while loadOrRestore does trace
  // it.
  if (stored.status == StoredStatus::Found || stored.status == StoredStatus::Missing)
    clearTrouble(path, Direction::Read);
  else if (stored.status == StoredStatus::Unreadable)
    reportOnce(path, Direction::Read, quoted(path) + " cannot be read (" + stored.problem + "); it is left as it stands");
  else if (stored.problem != "it is empty")
    reportOnce(path, Direction::Read, quoted(path) + " is damaged (" + stored.problem + ")");
  return std::move(loaded.stored);
}

std::optional<nlohmann::json> FileProcessor::loadFromFile(const std::string& path) {
  StoredValue stored = readState(path);
  if (!stored.found()) return std::nullopt;
  return std::move(stored.value);
}

nlohmann::json FileProcessor::loadOrRestore(const std::string& path,
                                            const std::function<bool(const nlohmann::json&)>& isValid,
                                            const nlohmann::json& defaults) {
  Loaded loaded = load(path);
  StoredValue& stored = loaded.stored;
  if (stored.found() && isValid(stored.value)) {
    if (loaded.fromDisk) clearTrouble(path, Direction::Read);
    return std::move(stored.value);
  }
  // No save here: the file may be whole, and saveToFile would refuse it anyway.
  if (stored.status == StoredStatus::Unreadable) {
    reportOnce(path, Direction::Read,
               quoted(path) + " cannot be read (" + stored.problem +
                   "); it is left as it stands, and the game goes on with the defaults in memory");
    return defaults;
  }
  if (stored.status != StoredStatus::Missing && loaded.fromDisk) {
    // A value can be Found and still fail isValid; its problem text is then empty, so one is
    // supplied.
    const std::string problem = stored.found() ? "it does not hold the expected record" : stored.problem;
    reportOnce(path, Direction::Read, quoted(path) + " is damaged (" + problem + "); it is replaced with the defaults");
  }
  saveToFile(path, defaults);
  return defaults;
}

bool FileProcessor::removeFile(const std::string& path) {
  const Storage& s = current();
  if (!s.files) return false;
  // Otherwise the writer could put the file back after the removal.
  if (s.writer->pending(path)) s.writer->flush();  // the removal comes after that save
  const engine::FileResult removed = s.files->removeFile(path);
  // Success means the name is free, so a file already gone counts.
  if (removed.ok() || removed.status == engine::FileStatus::Missing) return true;
  if (removed.status == engine::FileStatus::Folder) {
    const engine::FileMove aside = s.files->moveAside(path);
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
