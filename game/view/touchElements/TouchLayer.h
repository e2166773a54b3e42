#pragma once
// A full-screen layer that hands its raw touches to the touch registry. Its invisible quad is
// as large as the drawing area and shifted by the margins, so it covers the drawing area when
// the layer's parent stands at (marginLeft, marginTop).
// Params (kept, not copied): {action, isTouchUpdateAlways, pivotX, pivotY}.
#include <memory>

#include "engine/display/Container.h"
#include "engine/display/Quad.h"
#include "game/view/touchElements/ITouchableObject.h"

namespace game {

class TouchLayer : public engine::Container, public ITouchableObject {
 public:
  explicit TouchLayer(Value params);

  Value touchParams() const override { return m_touchParams; }
  float x() const override { return Container::x(); }
  float y() const override { return Container::y(); }
  float height() const override { return Container::height(); }
  float width() const override { return Container::width(); }

  engine::Quad* quad() const { return m_quad.get(); }
  void dispose() override;

 private:
  void onTouch(engine::Event& event);

  std::shared_ptr<engine::Quad> m_quad;
  Value m_touchParams;
};

}  // namespace game
