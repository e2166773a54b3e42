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

  const int base = static_cast<int>(m_vertices.size());
  const Point p0 = m.apply({r.x, r.y});
  const Point p1 = m.apply({r.x + r.width, r.y});
  const Point p2 = m.apply({r.x, r.y + r.height});
  const Point p3 = m.apply({r.x + r.width, r.y + r.height});
  m_vertices.push_back({{p0.x, p0.y}, color, {u0, v0}});
  m_vertices.push_back({{p1.x, p1.y}, color, {u1, v0}});
  m_vertices.push_back({{p2.x, p2.y}, color, {u0, v1}});
  m_vertices.push_back({{p3.x, p3.y}, color, {u1, v1}});
  for (int i : {0, 1, 2, 1, 3, 2}) m_indices.push_back(base + i);
  m_batches.back().indexCount += 6;
}

}  // namespace engine
