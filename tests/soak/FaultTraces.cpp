/*
 * Takes over the engine's trace sink for its own lifetime and sorts each line by the words in it;
 * the mutex guards the counts, since lines may come from other threads.
 */
#include "tests/soak/FaultTraces.h"

#include <algorithm>
#include <cctype>

namespace soak {
namespace {

// Only the line is lowered, so the word must be given in lower case. It matches inside longer
// words too: "fail" finds "Failed".
bool containsWord(std::string_view line, std::string_view word) {
  auto it = std::search(line.begin(), line.end(), word.begin(), word.end(),
                        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  return it != line.end();
}

}  // namespace

FaultTraces::FaultTraces() {
  m_previous = engine::setTraceSink([this](std::string_view line) { take(line); });
}

FaultTraces::~FaultTraces() { engine::setTraceSink(std::move(m_previous)); }

bool FaultTraces::isException(std::string_view line) {
  return containsWord(line, "threw") || containsWord(line, "exception") || containsWord(line, "what()");
}

bool FaultTraces::isFault(std::string_view line) {
  return isException(line) || containsWord(line, "error") || containsWord(line, "fail");
}

void FaultTraces::take(std::string_view line) {
  std::lock_guard lock(m_mutex);
  ++m_lines;
  if (!isFault(line)) return;
  if (isException(line)) ++m_exceptions;
  std::string text(line.substr(0, 200));
  // At most 201 keys: 200 texts and this one for the rest, while known texts go on counting.
  if (m_faults.size() >= MAX_DISTINCT && !m_faults.count(text)) text = "(further distinct texts)";
  ++m_faults[text];
}

long FaultTraces::lines() const {
  std::lock_guard lock(m_mutex);
  return m_lines;
}

long FaultTraces::exceptions() const {
  std::lock_guard lock(m_mutex);
  return m_exceptions;
}

std::map<std::string, long> FaultTraces::faults() const {
  std::lock_guard lock(m_mutex);
  return m_faults;
}

}  // namespace soak
