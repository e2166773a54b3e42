#pragma once
// The app's state files in private storage: one JSON value each, framed as a 2-byte
// big-endian length followed by that many bytes of compact UTF-8 JSON.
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
  // The private storage the paths are relative to (set once at start-up; tests set a folder).
  static void setStorage(std::shared_ptr<engine::FileStorage> storage);
  static const std::shared_ptr<engine::FileStorage>& storage();

  static bool isFileExisted(const std::string& path);
  // Writes data framed, replacing the file whole; a null value is written as "null". A text
  // longer than the prefix can count is refused with a trace (nothing is written).
  static bool saveToFile(const std::string& path, const nlohmann::json& data);
  // The parsed value; nothing when the file is missing, empty, shorter than its prefix says,
  // or not JSON (traced).
  static std::optional<nlohmann::json> loadFromFile(const std::string& path);

  static std::vector<std::uint8_t> frame(const std::string& text);
  static std::optional<std::string> unframe(const std::vector<std::uint8_t>& bytes);
};

}  // namespace game
