/*
 * Keeps a texture and a copy of its size, and draws them as one tinted quad under the parent's
 * matrix, alpha and blend mode.
 */
#include "engine/display/Image.h"

#include "engine/render/DrawList.h"

namespace engine {

Image::Image(TexturePtr texture) { setTexture(std::move(texture)); }

void Image::setTexture(TexturePtr texture) {
  // Null becomes the empty texture, so the size can be read below without a check.
  if (!texture) texture = Texture::empty();
  if (texture == m_texture) return;
  m_texture = std::move(texture);
  m_w = m_texture->width();
  m_h = m_texture->height();
  pictureChanged();
}

void Image::draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const {
  // Null after dispose, which drops the texture.
  if (!m_texture) return;
  list.addQuad(parentMatrix * transformationMatrix(), m_w, m_h, m_texture.get(), m_color, parentAlpha * alpha(),
               combine(parentBlend, blendMode()));
}

void Image::dispose() {
  if (isDisposed()) return;
  DisplayObject::dispose();
  m_texture.reset();  // our share only; the store keeps its own
}

}  // namespace engine
