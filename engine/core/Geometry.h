#pragma once
// Points, rectangles and the 2D affine matrix of the display tree, and whole-pixel
// rectangles of the screen.
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const Rect&) const = default;
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
};

// A rectangle of whole pixels, from (left, top) up to but not including (right, bottom).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const PixelRect&) const = default;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool isEmpty() const { return right <= left || bottom <= top; }
  long long area() const { return isEmpty() ? 0 : static_cast<long long>(width()) * height(); }
  bool intersects(const PixelRect& o) const {
    return !isEmpty() && !o.isEmpty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  // The smallest rectangle holding both (an empty one holds nothing).
  PixelRect united(const PixelRect& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
  }
  PixelRect intersected(const PixelRect& o) const {
    const PixelRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    return r.isEmpty() ? PixelRect{} : r;
  }
  // The pixels a shape within these bounds can touch: out to whole pixels, and one more on
  // each side for texture sampling and the rasterizer's rounding at the edges.
  static PixelRect covering(float minX, float minY, float maxX, float maxY) {
    if (!(minX <= maxX && minY <= maxY)) return {};  // NaN or nothing
    static constexpr float LIMIT = 1 << 24;  // far beyond any screen; keeps the casts defined
    auto low = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -LIMIT, LIMIT))) - 1; };
    auto high = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -LIMIT, LIMIT))) + 1; };
    return {low(minX), low(minY), high(maxX), high(maxY)};
  }
};

// | a c tx |
// | b d ty |   maps (x, y) to (a x + c y + tx, b x + d y + ty)
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this * other: first other, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d,        a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Matrix inverted() const {
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  // The bounding box of a local rectangle after this transform.
  Rect transformRect(const Rect& r) const {
    const Point corners[4] = {apply({r.x, r.y}), apply({r.x + r.width, r.y}), apply({r.x, r.y + r.height}),
                              apply({r.x + r.width, r.y + r.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

}  // namespace engine
