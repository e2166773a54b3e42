#pragma once
// One line of diagnostics. Everything the engine and the game report goes through here, so
// that tests can capture it and the shipped app writes it to stderr.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

void trace(std::string_view line);

// Replaces the sink (nullptr restores stderr). Returns the previous one.
using TraceSink = std::function<void(std::string_view)>;
TraceSink setTraceSink(TraceSink sink);

}  // namespace engine
