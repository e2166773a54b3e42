#pragma once
// What one frame draws: textured or coloured quads in stage coordinates, batched by
// texture source and blend mode. Building it is the "draw submission" that the display
// tree does each frame; a Renderer then hands the batches to SDL_RenderGeometry. A list may
// gather the frame's damage as the tree is drawn into it (see DisplayObject).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/display/BlendMode.h"

namespace engine {

class DamageRegion;
class Texture;
class TextureSource;

class DrawList {
 public:
  struct Batch {
    TextureSource* source = nullptr;  // nullptr: untextured (coloured) quads
    std::uint64_t sourceId = 0;       // source->id(), 0 untextured
    BlendMode blend = BlendMode::Normal;
    int firstIndex = 0;
    int indexCount = 0;
  };

  void clear();

  // A quad of the local rectangle (0, 0, w, h) under the matrix; rgb tints the texture
  // (or colours an untextured quad), alpha multiplies it.
  void addQuad(const Matrix& m, float w, float h, const Texture* texture, std::uint32_t rgb, float alpha,
               BlendMode blend);
  // The same, for an explicit part of a texture (a glyph): local rectangle and uv corners.
  void addQuad(const Matrix& m, const Rect& local, TextureSource* source, float u0, float v0, float u1, float v1,
               std::uint32_t rgb, float alpha, BlendMode blend);

  // Where the tree drawn into this list puts the damage since its last such frame; nullptr
  // (the default) draws without touching the tree's damage bookkeeping.
  void gatherDamage(DamageRegion* damage) { m_damage = damage; }
  DamageRegion* damage() const { return m_damage; }
  // The screen pixels that quad can touch, found once as it is added to a list that gathers
  // damage (none in any other list).
  PixelRect quadPixels(std::size_t quad) const { return quad < m_quadPixels.size() ? m_quadPixels[quad] : PixelRect{}; }
  // The pixels of the quads an object adds, its children's included, without looking at any
  // quad twice: beginCovering() sets aside what the enclosing objects have covered so far,
  // endCovering() gives what was added since and adds it to that.
  PixelRect beginCovering();
  PixelRect endCovering(const PixelRect& enclosing);

  const std::vector<SDL_Vertex>& vertices() const { return m_vertices; }
  const std::vector<int>& indices() const { return m_indices; }
  const std::vector<Batch>& batches() const { return m_batches; }
  std::size_t quadCount() const { return m_vertices.size() / 4; }
  // Whether both lists draw the same picture: the same quads, colours and texture
  // coordinates of the same sources, in the same batches and blend modes.
  bool drawsSameAs(const DrawList& other) const;

 private:
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<Batch> m_batches;
  std::vector<PixelRect> m_quadPixels;  // one per quad
  PixelRect m_covered;                  // since the last beginCovering
  DamageRegion* m_damage = nullptr;
};

}  // namespace engine
