#include "engine/display/DamageRegion.h"

#include <limits>

namespace engine {
namespace {

// Joining stays this far behind what is added, so that join() has little left to do.
constexpr std::size_t GATHERING_CAP = 2 * DamageRegion::MAX_RECTS;

// What joining two rectangles adds to the pixels drawn: the union less both (their overlap,
// drawn twice apart, makes it smaller).
long long joinCost(const PixelRect& a, const PixelRect& b) { return a.united(b).area() - a.area() - b.area(); }

// Joins the pair that costs least, until at most `count` are left.
void joinDownTo(std::vector<PixelRect>& rects, std::size_t count) {
  while (rects.size() > count) {
    std::size_t best = 0, other = 1;
    long long bestCost = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const long long cost = joinCost(rects[i], rects[j]);
        if (cost < bestCost) bestCost = cost, best = i, other = j;
      }
    }
    rects[best] = rects[best].united(rects[other]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(other));
  }
}

// Adds a rectangle, joined with every one that it costs nothing to join (overlapping, inside,
// or side by side), again after each join.
void gather(std::vector<PixelRect>& rects, PixelRect rect) {
  for (std::size_t i = 0; i < rects.size();) {
    if (joinCost(rects[i], rect) <= 0) {
      rect = rect.united(rects[i]);
      rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push_back(rect);
}

}  // namespace

void DamageRegion::add(const PixelRect& rect) {
  if (rect.isEmpty()) return;
  gather(m_rects, rect);
  if (m_rects.size() > GATHERING_CAP) joinDownTo(m_rects, MAX_RECTS);
}

std::vector<PixelRect> DamageRegion::join(const PixelRect& screen) const {
  std::vector<PixelRect> out;
  for (const PixelRect& rect : m_rects) {
    const PixelRect inside = rect.intersected(screen);
    if (!inside.isEmpty()) gather(out, inside);
  }
  joinDownTo(out, MAX_RECTS);
  long long area = 0;
  for (const PixelRect& rect : out) area += rect.area();
  if (!out.empty() && static_cast<double>(area) > WHOLE_SHARE * static_cast<double>(screen.area())) return {screen};
  return out;
}

}  // namespace engine
