#include "game/utils/Design.h"
#include "game/view/touchElements/GameTouchLayer.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/utils/Utils.h"

namespace game {

GameTouchLayer::GameTouchLayer(const Value& params) {
  m_quad = std::make_shared<engine::Quad>(static_cast<float>(GameGlobs::containerWidth()),
                                          static_cast<float>(GameGlobs::containerHeight()));
  m_quad->setAlpha(0);
  addChild(m_quad);

  const std::string name = Utils::getStringPropertyFromObject(params, "animationDataName", "");
  const auto& store = GameGlobs::assets();
  m_data = store ? store->getObject(name) : nullptr;
  m_touchObjectsParams = m_data ? Utils::getArrayPropertyFromObject(*m_data, "touchObjects") : nullptr;
  if (!m_touchObjectsParams) {
    engine::trace("[ GameTouchLayer ] : no touchObjects in the data object \"" + name + "\"; no zones");
    return;
  }

  const double scale = GameGlobs::scale();
  for (const nlohmann::json& entry : *m_touchObjectsParams) {
    Value zoneParams = Value::object();
    zoneParams.set("width", Utils::getNumberPropertyFromObject(entry, "width", 0) / scale);
    zoneParams.set("height", Utils::getNumberPropertyFromObject(entry, "height", 0) / scale);
    zoneParams.set("isLeftTopPivot", true);
    auto zone = std::make_shared<TransparentButton>(zoneParams);
    zone->setType(Utils::getStringPropertyFromObject(entry, "type", ""));
    zone->setName(Utils::getStringPropertyFromObject(entry, "name", ""));
    zone->setPosition(design(Utils::getNumberPropertyFromObject(entry, "x", 0), Utils::getNumberPropertyFromObject(entry, "y", 0)));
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
