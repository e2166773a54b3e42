#pragma once
// The system's millisecond clock: milliseconds since SDL came up; microseconds from the
// monotonic high-resolution counter.
#include "engine/runtime/TimeSource.h"

namespace engine {

class SystemTimeSource : public TimeSource {
 public:
  std::uint64_t milliseconds() const override;
  std::uint64_t microseconds() const override;
};

}  // namespace engine
