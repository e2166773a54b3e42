#pragma once
// The voice-prompt notice's layout: no title, the message "no_voice_over" in the default font
// whatever the language, its box's top edge at design y 240.
#include "game/view/screens/NoticeScreen.h"

namespace game {

class LocalizationControlScreenTemplate : public NoticeScreen {
 public:
  static constexpr double MESSAGE_TOP = 240;  // design px

  explicit LocalizationControlScreenTemplate(ScreenModel* model)
      : NoticeScreen(model, {"", "no_voice_over", false, MESSAGE_TOP}) {}
};

}  // namespace game
