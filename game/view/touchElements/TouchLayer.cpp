/*
 * Passes the touches that land on its invisible quad to TouchController. The layer does not
 * register itself, so a callback needs a separate registerTouchedObject call for it.
 */
#include "game/view/touchElements/TouchLayer.h"

#include "engine/input/TouchEvent.h"
#include "game/GameGlobs.h"
#include "game/utils/Utils.h"
#include "game/view/touchElements/TouchController.h"

namespace game {

TouchLayer::TouchLayer(Value params) : m_touchParams(std::move(params)) {
  m_quad = std::make_shared<engine::Quad>(static_cast<float>(GameGlobs::containerWidth()),
                                          static_cast<float>(GameGlobs::containerHeight()));
  m_quad->setAlpha(0);
  // With a left margin of 40 the quad starts at -40 in the layer, which is 0 once the parent
  // stands at 40.
  m_quad->setPosition(static_cast<float>(-GameGlobs::marginLeft()), static_cast<float>(-GameGlobs::marginTop()));
  addChild(m_quad);
  addEventListener(engine::events::TOUCH, this, &TouchLayer::onTouch);
}

void TouchLayer::onTouch(engine::Event& event) {
  if (const auto* notice = dynamic_cast<const engine::TouchEvent*>(&event))
    TouchController::setTouchPhase(notice->touchesOf(this));
}

void TouchLayer::dispose() {
  // Makes a second dispose do nothing.
  if (isDisposed()) return;
  removeEventListener(engine::events::TOUCH, this, &TouchLayer::onTouch);
  Utils::removeDisplayObjectFromParent(m_quad.get());
  Container::dispose();
}

}  // namespace game
