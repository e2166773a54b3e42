#pragma once
// Invisible tap zones over a scene, one per touch zone of a data record (AnimalData), each
// reporting {type, name} to the owner at the release of a tap.
// A full-size invisible quad below the zones swallows every touch that falls on no zone;
// where zones overlap, the later entry gets the touch.
//
// Zones are placed on the 1920 x 1080 design canvas.
#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "game/assets/AnimalData.h"
#include "game/utils/Value.h"
#include "game/view/touchElements/TransparentButton.h"

namespace game {

class GameTouchLayer : public engine::Container {
 public:
  // The zone report {type, name}.
  using TouchObjectPressed = std::function<void(const Value& report)>;

  // No record: no zones (traced); the quad still swallows every touch.
  explicit GameTouchLayer(const AnimalData* data);

  // Called once by the owner after it has placed the layer.
  void addEventListeners(TouchObjectPressed onPressed);
  // Teardown; the owner then removes and disposes the layer itself.
  void removeAll();

  const std::vector<std::shared_ptr<TransparentButton>>& touchObjects() const { return m_touchObjects; }

 private:
  void onTouchObjectTriggered(engine::Event& event);

  std::shared_ptr<engine::Quad> m_quad;
  std::vector<std::shared_ptr<TransparentButton>> m_touchObjects;
  TouchObjectPressed m_onTouchObjectPressed;
};

}  // namespace game
