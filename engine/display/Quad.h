#pragma once
// A rectangle of one colour. It takes touches at any alpha, so an invisible quad (alpha 0)
// is the usual way to catch touches over an area.
#include <cstdint>

#include "engine/display/DisplayObject.h"

namespace engine {

class Quad : public DisplayObject {
 public:
  Quad(float width, float height, std::uint32_t rgb = 0xFFFFFF) : m_w(width), m_h(height), m_color(rgb) {}

  std::uint32_t color() const { return m_color; }
  void setColor(std::uint32_t rgb) { changeTo(m_color, rgb); }
  void setSize(float width, float height) { changeTo(m_w, width), changeTo(m_h, height); }

  void draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const override;

 protected:
  Rect localRect() const override { return {0, 0, m_w, m_h}; }

 private:
  float m_w;
  float m_h;
  std::uint32_t m_color;
};

}  // namespace engine
