#pragma once
// guarded(context, work): runs work and lets nothing it throws go further. A throw is traced
// as one line, "<context>: <what()>" for a std::exception and "<context>" alone for anything
// else, and guarded returns false; it returns true when work ran through. Used at every
// boundary where a callback, a job or a task must not break the loop that calls it (event
// dispatch, the frame clock, the main-thread queue, worker jobs, completions).
//
// The context is a string, or a function that makes it: the function runs only after a throw,
// so a hot path (every listener call) builds no text while nothing goes wrong. Not for a catch
// that turns the throw into a result or rethrows it.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Trace.h"

namespace engine {

namespace detail {
void traceThrow(std::string_view context, const char* what);
}

template <class Context, class Work>
bool guarded(const Context& context, Work&& work) {
  // Tracing never throws on: a failure to build or write the line is dropped with it.
  auto traceWith = [&context](const char* what) noexcept {
    try {
      if constexpr (std::is_invocable_v<const Context&>)
        detail::traceThrow(context(), what);
      else
        detail::traceThrow(context, what);
    } catch (...) {
    }
  };
  try {
    std::forward<Work>(work)();
    return true;
  } catch (const std::exception& e) {
    traceWith(e.what());
  } catch (...) {
    traceWith(nullptr);
  }
  return false;
}

}  // namespace engine
