#pragma once
// Shows one texture at its size. The image shares the texture; releasing the image never
// frees pixels that a store or another image still holds.
#include <cstdint>

#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"

namespace engine {

class Image : public DisplayObject {
 public:
  explicit Image(TexturePtr texture);

  const TexturePtr& texture() const { return m_texture; }
  // Takes the new texture's size.
  void setTexture(TexturePtr texture);
  std::uint32_t color() const { return m_color; }
  void setColor(std::uint32_t rgb) { changeTo(m_color, rgb); }

  void draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const override;
  void dispose() override;

 protected:
  Rect localRect() const override { return {0, 0, m_w, m_h}; }

 private:
  TexturePtr m_texture;
  float m_w = 0;
  float m_h = 0;
  std::uint32_t m_color = 0xFFFFFF;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace engine
