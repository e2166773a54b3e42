/*
 * Wraps a quad of alpha 0 in a button and gives it a TransparentButtonController for the presses.
 */
#include "game/view/touchElements/TransparentButton.h"

#include "engine/core/Trace.h"
#include "game/utils/Utils.h"

namespace game {

TransparentButton::TransparentButton(Value params) {
  if (params.isNull()) engine::trace("[ TransparentButton ] : no params; the button is empty");
  const auto width = static_cast<float>(Utils::getNumberPropertyFromObject(params, "width", 0));
  const auto height = static_cast<float>(Utils::getNumberPropertyFromObject(params, "height", 0));
  m_quad = std::make_shared<engine::Quad>(width, height);
  m_quad->setAlpha(0);  // invisible, still touchable
  // Centres the origin by default: a 200 by 100 quad gets its pivot at (100, 50).
  if (!Utils::getBooleanPropertyFromObject(params, "isLeftTopPivot", false)) m_quad->setPivot(width / 2, height / 2);
  addChild(m_quad);

  // params is moved away here, so the reads above must stay ahead of it.
  m_buttonController = std::make_shared<TransparentButtonController>(m_quad.get(), std::move(params));
  listenToPresses();
}

}  // namespace game
