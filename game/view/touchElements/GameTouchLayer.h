#pragma once
// Invisible tap zones over a scene, one per entry of the `touchObjects` list of a data object
// in the main asset store, each reporting {type, name} to the owner at the release of a tap.
// A full-size invisible quad below the zones swallows every touch that falls on no zone;
// where zones overlap, the later entry gets the touch.
//
// Entry: {type, name, x, y, width, height}, numbers as JSON numbers or decimal texts, on the
// 1920 x 1080 design canvas.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "game/utils/Value.h"
#include "game/view/touchElements/TransparentButton.h"

namespace game {

class GameTouchLayer : public engine::Container {
 public:
  // The zone report {type, name}.
  using TouchObjectPressed = std::function<void(const Value& report)>;

  // params {animationDataName}: the data object's name in the main asset store.
  explicit GameTouchLayer(const Value& params);

  // Called once by the owner after it has placed the layer.
  void addEventListeners(TouchObjectPressed onPressed);
  // Teardown; the owner then removes and disposes the layer itself.
  void removeAll();

  const std::vector<std::shared_ptr<TransparentButton>>& touchObjects() const { return m_touchObjects; }

 private:
  void onTouchObjectTriggered(engine::Event& event);

  std::shared_ptr<engine::Quad> m_quad;
  std::shared_ptr<nlohmann::json> m_data;            // keeps the array below alive
  const nlohmann::json* m_touchObjectsParams = nullptr;  // the data object's `touchObjects`
  std::vector<std::shared_ptr<TransparentButton>> m_touchObjects;
  TouchObjectPressed m_onTouchObjectPressed;
};

}  // namespace game
