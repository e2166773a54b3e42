#pragma once
// Registers the seven bitmap fonts the app carries inside itself with the text engine,
// under the names their descriptions declare; the Arabic one lays text out right to left.
namespace game {

class CustomFontsLoader {
 public:
  static void init();
};

}  // namespace game
