/*
 * Builds one transparent button per touch zone over a screen-filling invisible quad and forwards
 * their triggered events to a single owner callback. The constructor only builds; nothing is
 * reported until addEventListeners has set the callback and subscribed, and removeAll undoes both
 * and empties the layer.
 */
#include "game/utils/Design.h"
#include "game/view/touchElements/GameTouchLayer.h"

#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/utils/Utils.h"

namespace game {

GameTouchLayer::GameTouchLayer(const AnimalData* data) {
  m_quad = std::make_shared<engine::Quad>(static_cast<float>(GameGlobs::containerWidth()),
                                          static_cast<float>(GameGlobs::containerHeight()));
  m_quad->setAlpha(0);
  addChild(m_quad);

  if (!data) {
    engine::trace("[ GameTouchLayer ] : no data record; no zones");
    return;
  }

  const double scale = GameGlobs::scale();
  for (const TouchZone& entry : data->touchObjects) {
    Value zoneParams = Value::object();
    // Zone sizes are divided by the scale: at scale 2 an entry 300 wide gives a button of 150.
    zoneParams.set("width", entry.width / scale);
    zoneParams.set("height", entry.height / scale);
    zoneParams.set("isLeftTopPivot", true);
    auto zone = std::make_shared<TransparentButton>(zoneParams);
    zone->setType(entry.type);
    zone->setName(entry.name);
    // This point is the zone's top-left corner, because isLeftTopPivot is set above.
    zone->setPosition(design(entry.x, entry.y));
    addChild(zone);  // above the zones before it
    m_touchObjects.push_back(std::move(zone));
  }
}

void GameTouchLayer::addEventListeners(TouchObjectPressed onPressed) {
  m_onTouchObjectPressed = std::move(onPressed);
  for (const auto& zone : m_touchObjects)
    zone->addEventListener(engine::events::TRIGGERED, this, &GameTouchLayer::onTouchObjectTriggered);
}

void GameTouchLayer::onTouchObjectTriggered(engine::Event& event) {
  const auto* zone = dynamic_cast<const TransparentButton*>(event.target());
  if (!zone) return;
  Value report = Value::object();
  report.set("type", zone->type());
  report.set("name", zone->name());
  if (m_onTouchObjectPressed) {
    // removeAll clears m_onTouchObjectPressed, so the copy keeps the running function alive if the
    // owner calls removeAll from inside it.
    const TouchObjectPressed callback = m_onTouchObjectPressed;  // the owner may tear us down
    callback(report);
  }
}

void GameTouchLayer::removeAll() {
  Utils::removeDisplayObjectFromParent(m_quad.get());
  for (const auto& zone : m_touchObjects) {
    zone->removeEventListener(engine::events::TRIGGERED, this, &GameTouchLayer::onTouchObjectTriggered);
    Utils::removeDisplayObjectFromParent(zone.get());
  }
  m_touchObjects.clear();
  m_onTouchObjectPressed = nullptr;
  removeChildren();
}

}  // namespace game
