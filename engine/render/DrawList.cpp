/*
 * Turns transformed rectangles into the vertices, indices and batches of one frame. Both addQuad
 * forms end in the second, which appends four vertices and six indices and extends the last batch
 * or opens a new one. While a damage region is set, it also records the quad's pixel rectangle and
 * widens the running cover that beginCovering and endCovering pass between nested objects.
 * drawsSameAs compares two finished lists.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/render/TextureSource.h"

namespace engine {

void DrawList::clear() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
  m_quadPixels.clear();
  m_covered = {};
}

void DrawList::addQuad(const Matrix& m, float w, float h, const Texture* texture, std::uint32_t rgb, float alpha,
                       BlendMode blend) {
  // A null texture means a coloured quad, but an empty one draws nothing; passing it on would
  // paint a solid rectangle.
  if (texture && (texture->isEmpty() || !texture->source())) return;
  TextureSource* source = texture ? texture->source().get() : nullptr;
  addQuad(m, {0, 0, w, h}, source, texture ? texture->u0() : 0, texture ? texture->v0() : 0,
          texture ? texture->u1() : 0, texture ? texture->v1() : 0, rgb, alpha, blend);
}

void DrawList::addQuad(const Matrix& m, const Rect& r, TextureSource* source, float u0, float v0, float u1, float v1,
                       std::uint32_t rgb, float alpha, BlendMode blend) {
  if (alpha <= 0) return;
  // Alpha is rounded: 0.5 gives 127.5 + 0.5 = 128.
  const SDL_Color color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                        static_cast<Uint8>(rgb & 0xFF),
                        static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)};
  // Only the last batch may grow, which keeps the drawing order: sources A, B, A make three
  // batches.
  if (m_batches.empty() || m_batches.back().source != source || m_batches.back().blend != blend)
    m_batches.push_back({source, source ? source->id() : 0, blend, static_cast<int>(m_indices.size()), 0});

  // Grown in place rather than pushed one by one: this runs for every quad of every frame.
  const std::size_t base = m_vertices.size();
  m_vertices.resize(base + 4);
  SDL_Vertex* v = m_vertices.data() + base;
  const float right = r.x + r.width, bottom = r.y + r.height;
  const Point p0 = m.apply({r.x, r.y}), p1 = m.apply({right, r.y});
  const Point p2 = m.apply({r.x, bottom}), p3 = m.apply({right, bottom});
  v[0] = {{p0.x, p0.y}, color, {u0, v0}};
  v[1] = {{p1.x, p1.y}, color, {u1, v0}};
  v[2] = {{p2.x, p2.y}, color, {u0, v1}};
  v[3] = {{p3.x, p3.y}, color, {u1, v1}};
  // Rectangles are matched to quads by position, so gathering must be switched on before the first
  // quad, not midway.
  if (m_damage) {  // only frames that gather damage ask where a quad lies
    const PixelRect pixels = PixelRect::covering(std::min({p0.x, p1.x, p2.x, p3.x}), std::min({p0.y, p1.y, p2.y, p3.y}),
                                                 std::max({p0.x, p1.x, p2.x, p3.x}), std::max({p0.y, p1.y, p2.y, p3.y}));
    m_quadPixels.push_back(pixels);
    m_covered = m_covered.united(pixels);
  }
  const std::size_t first = m_indices.size();
  m_indices.resize(first + 6);
  int* index = m_indices.data() + first;
  const int b = static_cast<int>(base);
  // Two triangles share the edge from top right to bottom left; a second quad gets 4 5 6 and 5 7
  // 6. Renderer relies on six indices per quad.
  index[0] = b, index[1] = b + 1, index[2] = b + 2, index[3] = b + 1, index[4] = b + 3, index[5] = b + 2;
  m_batches.back().indexCount += 6;
}

// The caller must hand the result to the matching endCovering, or the enclosing object loses what
// it had covered.
PixelRect DrawList::beginCovering() { return std::exchange(m_covered, PixelRect{}); }

PixelRect DrawList::endCovering(const PixelRect& enclosing) {
  const PixelRect own = m_covered;
  m_covered = enclosing.united(own);
  return own;
}

bool DrawList::drawsSameAs(const DrawList& other) const {
  if (m_vertices.size() != other.m_vertices.size() || m_indices.size() != other.m_indices.size() ||
      m_batches.size() != other.m_batches.size())
    return false;
  for (std::size_t i = 0; i < m_batches.size(); ++i) {
    const Batch &a = m_batches[i], &b = other.m_batches[i];
    // Ids are compared and the source pointers never followed, so a source may be gone by now.
    if (a.sourceId != b.sourceId || a.blend != b.blend || a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
      return false;
  }
  // Bit for bit: SDL_Vertex is plain floats and bytes without padding.
  static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));
  // The sizes match, so both lists are empty here; memcmp must not be given the null data an empty
  // vector may return.
  if (m_vertices.empty()) return true;
  return std::memcmp(m_vertices.data(), other.m_vertices.data(), m_vertices.size() * sizeof(SDL_Vertex)) == 0 &&
         std::memcmp(m_indices.data(), other.m_indices.data(), m_indices.size() * sizeof(int)) == 0;
}

}  // namespace engine
