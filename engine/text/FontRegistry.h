#pragma once
// The fonts every text field can ask for, by the name each font's description declares.
// Fonts are registered once at start-up and stay for the whole run.
#include <string>

#include "engine/text/BitmapFont.h"

namespace engine {

class FontRegistry {
 public:
  // Registers under font->name(); a font of the same name is replaced (and traced).
  // A null font or one without a name is traced and not registered.
  static void registerFont(BitmapFontPtr font);
  // nullptr for an unknown name, traced once per name.
  static BitmapFontPtr font(const std::string& name);
  static bool has(const std::string& name);
  // Forgets every font and every traced name (tests).
  static void reset();
};

}  // namespace engine
