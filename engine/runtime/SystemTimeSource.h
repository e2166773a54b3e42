#pragma once
// The system's millisecond clock: milliseconds since SDL came up.
#include "engine/runtime/TimeSource.h"

namespace engine {

class SystemTimeSource : public TimeSource {
 public:
  std::uint64_t milliseconds() const override;
};

}  // namespace engine
