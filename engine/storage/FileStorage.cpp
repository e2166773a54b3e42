#include "engine/storage/FileStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/assets/AssetPath.h"
#include "engine/core/Trace.h"

namespace fs = std::filesystem;

namespace engine {

FileStorage::FileStorage(std::string root) {
  std::error_code ec;
  fs::create_directories(root, ec);  // a private storage folder may not exist yet
  fs::path p = fs::weakly_canonical(fs::path(root), ec);
  m_root = (ec ? fs::path(root) : p).lexically_normal().string();
  while (m_root.size() > 1 && m_root.back() == '/') m_root.pop_back();
}

std::optional<std::string> FileStorage::resolve(const std::string& relativePath) const {
  if (fs::path(relativePath).is_absolute()) {
    trace("[ FileStorage ] : refused absolute path \"" + relativePath + "\"");
    return std::nullopt;
  }
  // The same containment as the asset stores: "//" reads as one, ".." and links may not
  // lead out of the root.
  std::string error;
  const fs::path resolved = AssetPath::resolve(m_root, relativePath, error);
  if (resolved.empty()) {
    trace("[ FileStorage ] : refused path: " + error);
    return std::nullopt;
  }
  return resolved.string();
}

bool FileStorage::exists(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  std::error_code ec;
  return p && fs::exists(*p, ec);
}

bool FileStorage::isDirectory(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  std::error_code ec;
  return p && fs::is_directory(*p, ec);
}

std::vector<std::string> FileStorage::list(const std::string& relativePath) const {
  std::vector<std::string> names;
  auto p = resolve(relativePath);
  std::error_code ec;
  if (!p || !fs::is_directory(*p, ec)) return names;
  for (const auto& entry : fs::directory_iterator(*p, ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::uint8_t>> FileStorage::read(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  if (!p) return std::nullopt;
  std::ifstream in(*p, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool FileStorage::makeDirectories(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  std::error_code ec;
  if (!p) return false;
  fs::create_directories(*p, ec);
  return !ec || fs::is_directory(*p);
}

bool FileStorage::write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const {
  auto p = resolve(relativePath);
  if (!p) return false;
  std::error_code ec;
  const fs::path target(*p);
  fs::create_directories(target.parent_path(), ec);
  const fs::path temporary = target.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      trace("[ FileStorage ] : cannot write \"" + relativePath + "\"");
      fs::remove(temporary, ec);
      return false;
    }
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    trace("[ FileStorage ] : cannot replace \"" + relativePath + "\": " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool FileStorage::remove(const std::string& relativePath) const {
  auto p = resolve(relativePath);
  std::error_code ec;
  if (!p || *p == m_root) return false;
  fs::remove_all(*p, ec);
  return !ec;
}

}  // namespace engine
