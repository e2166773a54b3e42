/*
 * Writes lines to a replaceable sink, or to stderr without one, under one mutex.
 */
#include "engine/core/Trace.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
TraceSink g_sink;
}  // namespace

void trace(std::string_view line) {
  std::lock_guard lock(g_mutex);  // worker threads trace too
  if (g_sink) {
    // Runs under the lock, so a sink must not call trace or setTraceSink.
    g_sink(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

TraceSink setTraceSink(TraceSink sink) {
  std::lock_guard lock(g_mutex);
  TraceSink previous = std::move(g_sink);
  g_sink = std::move(sink);
  return previous;
}

}  // namespace engine
