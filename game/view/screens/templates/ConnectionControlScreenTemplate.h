#pragma once
// The connection notice's layout: the title "oops" and the message "no_connection", both in
// the current language's font, the message centred on design y 590.
#include "game/view/screens/NoticeScreen.h"

namespace game {

class ConnectionControlScreenTemplate : public NoticeScreen {
 public:
  static constexpr double MESSAGE_CENTRE_Y = 590;  // design px

  explicit ConnectionControlScreenTemplate(ScreenModel* model)
      : NoticeScreen(model, {"oops", "no_connection", true, MESSAGE_CENTRE_Y - MESSAGE_HEIGHT / 2}) {}
};

}  // namespace game
