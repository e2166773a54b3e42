#pragma once
// Whether a language has voice prompts, as the local versions copy tells: "enabled" (the copy
// lists the language), "disabled" (it does not), "undefined" (no readable copy yet; the query
// has started a version check). Printed as those texts in traces and tests.
#include <ostream>

namespace game {

enum class VoicePromptState { Enabled, Disabled, Undefined };

// "enabled", "disabled" or "undefined".
const char* textOf(VoicePromptState state);
std::ostream& operator<<(std::ostream& out, VoicePromptState state);

}  // namespace game
