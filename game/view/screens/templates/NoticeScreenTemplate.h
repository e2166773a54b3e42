#pragma once
// What both notices show, bottom to top: a black layer at 0.6 over the whole screen, the
// message panel, an optional red title shrunk to fit its box, the red message, the close button
// and, above everything, a transparent tap area as large as the screen, so that every tap,
// also one on the close button's picture, lands on it. Built from the base textures only,
// shown at once (no fade). The texts are read when the notice is built. The elements exist
// only while the notice is shown and are released together.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"
#include "game/view/touchElements/TransparentButton.h"

namespace game {

class NoticeScreenTemplate : public ScreenBase {
 public:
  static constexpr double DIMMING_ALPHA = 0.6;
  static constexpr double CLOSE_BUTTON_X = 1390;  // design px, the button's centre
  static constexpr double CLOSE_BUTTON_Y = 224;
  static constexpr double MESSAGE_WIDTH = 700;  // design px
  static constexpr double MESSAGE_HEIGHT = 600;

  // What differs between the notices: the text keys, which font each uses, and where the
  // message stands.
  struct Layout {
    std::string titleKey;               // empty: no title
    std::string messageKey;
    bool isMessageInLanguageFont = true;  // false: the default font whatever the language
    double messageTop = 240;            // design y of the message box's top edge
  };

  struct Elements {
    std::shared_ptr<engine::Quad> quad;
    std::shared_ptr<engine::Image> back;
    std::shared_ptr<engine::TextField> title;  // nullptr when the notice has none
    std::shared_ptr<engine::TextField> expression;
    std::shared_ptr<TexturedButton> closeButton;
    std::shared_ptr<TransparentButton> fullCloseButton;
  };
  // nullptr while the notice is not shown.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

  NoticeScreenTemplate(ScreenModel* model, Layout layout);

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;

  std::optional<Elements> m_shown;

 private:
  Layout m_layout;
};

}  // namespace game
