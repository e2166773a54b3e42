#pragma once
// A test seam shared across threads: a function a test puts in (a fault, a slow disk) and the
// code under test calls where the seam stands, on whichever thread it runs. Empty: the seam
// does nothing. The function is copied out before it runs, so a test may replace it meanwhile.
#include <functional>
#include <mutex>
#include <utility>

namespace engine {

template <class... Args>
class TestSeam {
 public:
  using Function = std::function<void(Args...)>;

  void set(Function function) {
    std::lock_guard lock(m_mutex);
    m_function = std::move(function);
  }
  void operator()(Args... args) const {
    Function function;
    {
      std::lock_guard lock(m_mutex);
      function = m_function;
    }
    if (function) function(std::forward<Args>(args)...);
  }

 private:
  mutable std::mutex m_mutex;
  Function m_function;
};

}  // namespace engine
