#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {

void DrawList::clear() {
  m_vertices.clear();
  m_indices.clear();
  m_batches.clear();
}

void DrawList::addQuad(const Matrix& m, float w, float h, const Texture* texture, std::uint32_t rgb, float alpha,
                       BlendMode blend) {
  if (texture && (texture->isEmpty() || !texture->source())) return;
  TextureSource* source = texture ? texture->source().get() : nullptr;
  addQuad(m, {0, 0, w, h}, source, texture ? texture->u0() : 0, texture ? texture->v0() : 0,
          texture ? texture->u1() : 0, texture ? texture->v1() : 0, rgb, alpha, blend);
}

void DrawList::addQuad(const Matrix& m, const Rect& r, TextureSource* source, float u0, float v0, float u1, float v1,
                       std::uint32_t rgb, float alpha, BlendMode blend) {
  if (alpha <= 0) return;
  const SDL_Color color{static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
                        static_cast<Uint8>(rgb & 0xFF),
                        static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f)};
  if (m_batches.empty() || m_batches.back().source != source || m_batches.back().blend != blend)
    m_batches.push_back({source, blend, static_cast<int>(m_indices.size()), 0});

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
  const std::size_t first = m_indices.size();
  m_indices.resize(first + 6);
  int* index = m_indices.data() + first;
  const int b = static_cast<int>(base);
  index[0] = b, index[1] = b + 1, index[2] = b + 2, index[3] = b + 1, index[4] = b + 3, index[5] = b + 2;
  m_batches.back().indexCount += 6;
}

}  // namespace engine
