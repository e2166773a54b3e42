/*
 * Gives each instance its own empty directory, named from the process id and a counter shared by
 * the whole process, so tests running side by side keep apart.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its content.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace pellowin::testing {

class TempFolder {
 public:
  TempFolder() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("pellowin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A killed run that had the same process id may have left files here.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
    // canonical fails on a missing path, so it follows the creation.
    m_path = std::filesystem::canonical(m_path);
  }
  ~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(const std::string& relative) const { return m_path / relative; }

 private:
  std::filesystem::path m_path;
};

}  // namespace pellowin::testing
