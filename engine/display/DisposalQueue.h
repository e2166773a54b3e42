#pragma once
// Objects disposed during a dispatch, a clock pass or a callback are detached at once but
// freed only here, at the end of the frame, so no object is freed while one of its own
// methods is on the stack.
#include <memory>
#include <vector>

namespace engine {

class DisposalQueue {
 public:
  static void keep(std::shared_ptr<void> object);
  // Frees everything kept so far; objects kept while freeing wait for the next call.
  static void flush();
  static std::size_t size();
};

}  // namespace engine
