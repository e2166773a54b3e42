#pragma once
// Watches every trace line of a run (from any thread) in constant memory: counts all lines,
// and groups those that tell of a fault (an exception caught at a callback boundary, an
// error) by their text, up to a cap of distinct texts. Lines of the expected offline paths
// still count as error lines; the driver decides what fails a run.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Trace.h"

namespace soak {

class FaultTraces {
 public:
  static constexpr std::size_t MAX_DISTINCT = 200;

  FaultTraces();
  ~FaultTraces();
  FaultTraces(const FaultTraces&) = delete;
  FaultTraces& operator=(const FaultTraces&) = delete;

  long lines() const;
  // Lines that tell of an exception thrown into a callback boundary.
  long exceptions() const;
  // Every fault line by text, with its count.
  std::map<std::string, long> faults() const;

  static bool isException(std::string_view line);
  static bool isFault(std::string_view line);

 private:
  void take(std::string_view line);

  mutable std::mutex m_mutex;
  long m_lines = 0;
  long m_exceptions = 0;
  std::map<std::string, long> m_faults;
  engine::TraceSink m_previous;
};

}  // namespace soak
