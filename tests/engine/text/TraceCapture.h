#pragma once
// Collects the trace lines written while it lives.
#include <string>
#include <vector>

#include "engine/core/Trace.h"

class TraceCapture {
 public:
  TraceCapture() {
    m_previous = engine::setTraceSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~TraceCapture() { engine::setTraceSink(std::move(m_previous)); }
  int count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  engine::TraceSink m_previous;
};
