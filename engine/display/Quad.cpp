/*
 * Draws one untextured quad, multiplying its alpha by the parent's and letting combine choose the
 * blend mode.
 */
#include "engine/display/Quad.h"

#include "engine/render/DrawList.h"

namespace engine {

void Quad::draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const {
  list.addQuad(parentMatrix * transformationMatrix(), m_w, m_h, nullptr, m_color, parentAlpha * alpha(),
               combine(parentBlend, blendMode()));
}

}  // namespace engine
