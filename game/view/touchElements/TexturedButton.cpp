/*
 * Puts a stopped frame clip under a ButtonController and shifts the whole button vertically during
 * a press.
 */
#include "game/view/touchElements/TexturedButton.h"

#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/utils/Utils.h"

namespace game {

TexturedButton::TexturedButton(std::vector<engine::TexturePtr> textures, Value params) {
  // Wrong counts and null textures are only traced; construction goes on with what was given.
  if (textures.size() != 3)
    engine::trace("[ TexturedButton ] : " + std::to_string(textures.size()) + " textures given, 3 expected");
  for (const auto& texture : textures)
    if (!texture) engine::trace("[ TexturedButton ] : a missing texture shows as empty");
  m_buttonMC = std::make_shared<engine::FrameClip>(std::move(textures));
  m_buttonMC->stop();
  m_buttonMC->alignPivotToCenter();
  addChild(m_buttonMC);

  // params is copied here, since pressedY is still read from it below.
  m_buttonController = std::make_shared<ButtonController>(m_buttonMC.get(), params);
  m_buttonController->addEventListener(BaseButtonController::BUTTON_START_PRESSED, this,
                                       &TexturedButton::onStartPressed);
  m_buttonController->addEventListener(BaseButtonController::BUTTON_END_PRESSED, this, &TexturedButton::onEndPressed);
  listenToPresses();

  m_pressedY = Utils::getNumberPropertyFromObject(params, "pressedY", 0);
}

void TexturedButton::setText(const std::string& value) {
  if (m_labelTF) m_labelTF->setText(value);
}

// onEndPressed takes back the same shift, so the two signals must come in pairs. With pressedY 6
// and scale 2, y grows by 3 and later shrinks by 3.
void TexturedButton::onStartPressed() { setY(static_cast<float>(y() + m_pressedY / GameGlobs::scale())); }

void TexturedButton::onEndPressed() { setY(static_cast<float>(y() - m_pressedY / GameGlobs::scale())); }

}  // namespace game
