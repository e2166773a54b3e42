#pragma once
// Sets or unsets one environment variable for the scope, and puts back what stood before.
#include <cstdlib>
#include <optional>
#include <string>

namespace pellowin::testing {

class ScopedEnvironment {
 public:
  // Nothing as the value: the variable is unset.
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : m_name(name) {
    if (const char* before = std::getenv(name)) m_before = before;
    if (value)
      ::setenv(name, value->c_str(), 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (m_before)
      ::setenv(m_name.c_str(), m_before->c_str(), 1);
    else
      ::unsetenv(m_name.c_str());
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_before;
};

}  // namespace pellowin::testing
