#include "engine/display/Image.h"

#include "engine/render/DrawList.h"

namespace engine {

Image::Image(TexturePtr texture) { setTexture(std::move(texture)); }

void Image::setTexture(TexturePtr texture) {
  m_texture = texture ? std::move(texture) : Texture::empty();
  m_w = m_texture->width();
  m_h = m_texture->height();
}

void Image::draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const {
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
