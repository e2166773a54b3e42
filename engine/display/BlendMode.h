#pragma once

namespace engine {

// Screen brightens what lies beneath (1 - (1 - src)(1 - dst)); renderers that cannot
// compose custom modes draw it additively.
enum class BlendMode { Normal, Screen };

}  // namespace engine
