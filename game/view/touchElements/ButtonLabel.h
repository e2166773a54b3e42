#pragma once
// The label of a button: its text, font, colours by view mode and placement. Sizes and offsets
// are design pixels; a field left as it is keeps the default every label shares.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "game/configs/GameConfig.h"

namespace game {

struct ButtonLabel {
  std::string textId{};    // a localized text's key: shown, and followed through language changes
  std::string text{};      // shown when textId is empty
  std::string fontName{};  // empty: the current language's font when the label is made
  int fontSize = 60;       // 0 stands for the default
  double marginTop = 0;    // the label's centre below the button's origin
  double shiftX = 0;       // the label's centre right of the button's origin
  engine::HAlign hAlign = engine::HAlign::Center;
  double labelWidth = -10;  // added to the button's width for the field's width (negative: narrower)
  int leading = GameConfig::DEFAULT_FORMAT_LEADING;  // screen pixels, unscaled; 0 stands for the default
  bool autoScale = false;                            // the text shrinks to fit its field
  std::uint32_t fontColor = 0xB64000;                // in the view "default"
  // In the views "hover", "down" and "downFixed"; none: the label keeps fontColor in every view.
  std::optional<std::uint32_t> fontColorActive = 0xFF3000;
  std::uint32_t fontColorDisabled = 0xB64000;  // in the view "disabled"
};

}  // namespace game
