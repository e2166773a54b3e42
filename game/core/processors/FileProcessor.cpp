#include "game/core/processors/FileProcessor.h"

#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"

namespace game {
namespace {
std::shared_ptr<engine::FileStorage>& current() {
  static std::shared_ptr<engine::FileStorage> s;
  return s;
}
constexpr std::size_t MAX_TEXT = 0xFFFF;
}  // namespace

void FileProcessor::setStorage(std::shared_ptr<engine::FileStorage> storage) { current() = std::move(storage); }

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
  if (!current()) {
    engine::trace("[ FileProcessor ] : no storage for \"" + path + "\"");
    return false;
  }
  const std::string text = data.dump();
  if (text.size() > MAX_TEXT) {
    engine::trace("[ FileProcessor ] : \"" + path + "\" is too long for its length prefix; not written");
    return false;
  }
  return current()->write(path, frame(text));
}

std::optional<nlohmann::json> FileProcessor::loadFromFile(const std::string& path) {
  if (!current()) return std::nullopt;
  auto bytes = current()->read(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  auto text = unframe(*bytes);
  if (!text) {
    engine::trace("[ FileProcessor ] : \"" + path + "\" is shorter than its length prefix");
    return std::nullopt;
  }
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    engine::trace("[ FileProcessor ] : \"" + path + "\" does not hold JSON");
    return std::nullopt;
  }
  return json;
}

}  // namespace game
