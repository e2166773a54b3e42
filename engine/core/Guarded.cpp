/*
 * Joins context and message into one string, so that a report reaches the trace in a single call.
 */
#include "engine/core/Guarded.h"

namespace engine::detail {

void traceThrow(std::string_view context, const char* what) {
  if (!what) {
    trace(context);
    return;
  }
  std::string line;
  line.reserve(context.size() + 2 + std::char_traits<char>::length(what));
  line.append(context).append(": ").append(what);
  trace(line);
}

}  // namespace engine::detail
