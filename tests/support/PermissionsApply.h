#pragma once
// File permissions apply to the calling thread while one of these lives, also when the tests
// run as root: the thread's effective set loses the two capabilities that override read,
// write and search permissions, and gets them back at the end. Linux only; holds() tells
// whether permissions really apply (a test skips its unreadable cases when they do not).
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace pellowin::testing {

class PermissionsApply {
 public:
  explicit PermissionsApply(const std::filesystem::path& scratchFolder) {
    if (::geteuid() == 0 && capabilities(m_saved, false)) {
      __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3] = {m_saved[0], m_saved[1]};
      lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
      m_lowered = capabilities(lowered, true);
    }
    m_holds = probe(scratchFolder);
  }
  ~PermissionsApply() {
    if (m_lowered) capabilities(m_saved, true);
  }
  PermissionsApply(const PermissionsApply&) = delete;
  PermissionsApply& operator=(const PermissionsApply&) = delete;

  bool holds() const { return m_holds; }

 private:
  static bool capabilities(__user_cap_data_struct* data, bool set) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
  }
  // Whether a file without read permission really cannot be opened here.
  static bool probe(const std::filesystem::path& folder) {
    const std::string path = (folder / ".permission-probe").string();
    const int created = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0000);
    if (created < 0) return false;
    ::close(created);
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened >= 0) ::close(opened);
    ::unlink(path.c_str());
    return opened < 0;
  }

  __user_cap_data_struct m_saved[_LINUX_CAPABILITY_U32S_3] = {};
  bool m_lowered = false;
  bool m_holds = false;
};

}  // namespace pellowin::testing
