#pragma once
// Collects the trace lines written while it lives (from any thread), for tests that check
// what was reported.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Trace.h"

namespace pellowin::testing {

class TraceCapture {
 public:
  TraceCapture() {
    m_previous = engine::setTraceSink([this](std::string_view line) {
      std::lock_guard lock(m_mutex);
      m_lines.emplace_back(line);
    });
  }
  ~TraceCapture() { engine::setTraceSink(std::move(m_previous)); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines;
  }
  // How many lines contain part.
  int count(const std::string& part) const {
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const auto& line : m_lines) n += line.find(part) != std::string::npos;
    return n;
  }
  bool contains(const std::string& part) const { return count(part) > 0; }

 private:
  mutable std::mutex m_mutex;
  std::vector<std::string> m_lines;
  engine::TraceSink m_previous;
};

}  // namespace pellowin::testing
