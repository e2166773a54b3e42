/*
 * Builds a notice from the layout given at construction: a dimming layer, a panel, up to two texts
 * and the closing controls. The layout is kept for the object's lifetime, while the elements are
 * made anew at each build, so texts and fonts follow the language current at that time. Children
 * are added from bottom to top, with the tap area last.
 */
#include "game/view/screens/templates/NoticeScreenTemplate.h"

#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"

namespace game {
namespace {
constexpr std::uint32_t TEXT_COLOUR = 0xFF0000;
constexpr double TITLE_WIDTH = 650;  // design px
constexpr double TITLE_HEIGHT = 200;
// The title's box runs from design y 240 to 440.
constexpr double TITLE_TOP = 240;
}  // namespace

NoticeScreenTemplate::NoticeScreenTemplate(ScreenModel* model, Layout layout)
    : ScreenBase(model), m_layout(std::move(layout)) {}

void NoticeScreenTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();
  // The dimming layer takes the container's real size, not the design canvas's, so that it also
  // covers the margins.
  const auto width = static_cast<float>(GameGlobs::containerWidth());
  const auto height = static_cast<float>(GameGlobs::containerHeight());
  const float centreX = screenCentre().x;

  e.quad = std::make_shared<engine::Quad>(width, height, 0x000000);
  e.quad->setAlpha(static_cast<float>(DIMMING_ALPHA));
  addChild(e.quad);

  e.back = makeBackground("message_panel");
  e.back->setTouchable(false);
  addChild(e.back);

  // With an empty key the text lookup is skipped as well, and e.title stays nullptr.
  if (!m_layout.titleKey.empty()) {
    e.title = makeTextField(TITLE_WIDTH, TITLE_HEIGHT, TextProcessor::text(m_layout.titleKey),
                            {GameConfig::fontName(), 100, TEXT_COLOUR});
    e.title->setAutoScale(true);
    e.title->setPivot(e.title->boxWidth() / 2, 0);
    e.title->setPosition(centreX, design(0, TITLE_TOP).y);
    addChild(e.title);
  }

  // The flag concerns the message alone; a title is set in the language's font either way.
  const std::string font = m_layout.isMessageInLanguageFont ? GameConfig::fontName() : GameConfig::DEFAULT_FONT_NAME;
  e.expression = makeTextField(MESSAGE_WIDTH, MESSAGE_HEIGHT, TextProcessor::text(m_layout.messageKey), {font, 50, TEXT_COLOUR});
  e.expression->setPivot(e.expression->boxWidth() / 2, 0);
  // messageTop is the box's upper edge, so a message meant to be centred on 590 passes 590 - 600 /
  // 2 = 290.
  e.expression->setPosition(centreX, design(0, m_layout.messageTop).y);
  addChild(e.expression);

  e.closeButton = makeButton("close_btn", "close_btn_pressed");
  e.closeButton->setPosition(design(CLOSE_BUTTON_X, CLOSE_BUTTON_Y));
  addChild(e.closeButton);

  e.fullCloseButton = makeFullScreenTapArea();
  addChild(e.fullCloseButton);

  showAtOnce();
}

void NoticeScreenTemplate::removeInterfaceElements() {
  m_shown.reset();  // the children are released with the screen's content below
  finishRemoval();
}

}  // namespace game
