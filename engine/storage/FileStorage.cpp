#include "engine/storage/FileStorage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Trace.h"

namespace fs = std::filesystem;

namespace engine {

FileStorage::FileStorage(std::string root) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::path(root), ec);
  m_root = (ec ? fs::path(root) : p).lexically_normal().string();
  while (m_root.size() > 1 && m_root.back() == '/') m_root.pop_back();
}

std::optional<std::string> FileStorage::resolve(const std::string& relativePath) const {
  fs::path rel(relativePath);
  if (rel.is_absolute()) {
    trace("[ FileStorage ] : refused absolute path \"" + relativePath + "\"");
    return std::nullopt;
  }
  // Lexically first (a "//" counts as one, ".." may not climb out), then through links.
  const fs::path joined = (fs::path(m_root) / rel).lexically_normal();
  auto inside = [this](const fs::path& p) {
    const std::string s = p.string();
    return s == m_root || (s.size() > m_root.size() && s.compare(0, m_root.size(), m_root) == 0 &&
                           (m_root == "/" || s[m_root.size()] == '/'));
  };
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(joined, ec);
  if (!inside(joined) || (!ec && !inside(real.lexically_normal()))) {
    trace("[ FileStorage ] : refused path outside its root: \"" + relativePath + "\"");
    return std::nullopt;
  }
  std::string result = joined.string();
  while (result.size() > 1 && result.back() == '/') result.pop_back();
  return result;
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
