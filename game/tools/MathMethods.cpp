/*
 * Supplies random numbers from a replaceable source and tests whether a point lies in a polygon.
 * The chance and index helpers both draw through the source, so setting one makes their results
 * repeatable.
 */
#include "game/tools/MathMethods.h"

#include <algorithm>
#include <random>

namespace game {
namespace {
std::function<double()>& source() {
  static std::function<double()> s;
  return s;
}
double defaultNext() {
  static std::mt19937_64 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}
}  // namespace

double RandomSource::next() {
  const double r = source() ? source()() : defaultNext();
  // Keeps a replaced source below 1 too: for a count of 3, the largest value still truncates to
  // index 2.
  return std::clamp(r, 0.0, 0.9999999999999999);
}

void RandomSource::set(std::function<double()> s) { source() = std::move(s); }

bool MathMethods::isPointInPolygon(engine::Point p, const std::vector<engine::Point>& polygon) {
  if (polygon.size() < 3) return false;
  float minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
  for (const auto& v : polygon) {
    minX = std::min(minX, v.x);
    maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y);
    maxY = std::max(maxY, v.y);
  }
  if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const auto& vi = polygon[i];
    const auto& vj = polygon[j];
    // Counts the edges crossed to the right of the point; an odd count means inside. In a square
    // from 0 to 4, the point (2, 2) crosses only the edge at x = 4. The first test skips
    // horizontal edges, so the division never meets a zero height.
    if ((vi.y > p.y) != (vj.y > p.y) && p.x < (vj.x - vi.x) * (p.y - vi.y) / (vj.y - vi.y) + vi.x) inside = !inside;
  }
  return inside;
}

bool MathMethods::isRandomChanceByPercents(int percents) {
  const int r = static_cast<int>(RandomSource::next() * 100);
  return r <= percents;
}

int MathMethods::randomIndex(int count) { return count <= 0 ? 0 : static_cast<int>(RandomSource::next() * count); }

}  // namespace game
