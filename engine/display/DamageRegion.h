#pragma once
// Where the picture changed since the frame before, in whole screen pixels: the rectangles
// the display tree adds while it draws (where a changed object was, and where it is now).
// Rectangles are joined as they come, so that the old and new places of one object, or the
// parts of one figure, become one; join() then gives a few rectangles within the screen, or
// the whole screen once they cover more than WHOLE_SHARE of it (redrawing a few large pieces
// costs more than one whole redraw).
#include <cstddef>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class DamageRegion {
 public:
  static constexpr std::size_t MAX_RECTS = 8;
  static constexpr double WHOLE_SHARE = 0.5;

  void add(const PixelRect& rect);
  void clear() { m_rects.clear(); }
  // As added and joined so far, unclipped.
  const std::vector<PixelRect>& rects() const { return m_rects; }

  // At most MAX_RECTS rectangles within the screen, or the screen alone; none when nothing
  // on the screen changed.
  std::vector<PixelRect> join(const PixelRect& screen) const;

 private:
  std::vector<PixelRect> m_rects;
};

}  // namespace engine
