#pragma once
// The root of the display tree: as large as the drawing area, in device pixels. Touches
// that hit nothing else have the stage as their target.
#include <cstdint>

#include "engine/display/Container.h"

namespace engine {

class Stage : public Container {
 public:
  Stage(float width, float height, std::uint32_t color = 0) : m_width(width), m_height(height), m_color(color) {}

  float stageWidth() const { return m_width; }
  float stageHeight() const { return m_height; }
  void setSize(float width, float height) { changeTo(m_width, width), changeTo(m_height, height); }
  std::uint32_t color() const { return m_color; }
  // The colour of every pixel that nothing covers: a change redraws the whole screen.
  void setColor(std::uint32_t rgb) { changeTo(m_color, rgb); }

  DisplayObject* hitTest(Point local) override;
  void dispose() override {}  // the stage lives as long as its engine

 private:
  float m_width;
  float m_height;
  std::uint32_t m_color;
};

}  // namespace engine
