/*
 * Keeps a text box's content and format and turns them into glyph quads on demand. A setter that
 * really changes something only marks the layout stale through relayout(); layout() does the work
 * at the next look or draw and caches the glyphs together with their font. Several changes in a
 * row therefore cost one layout. Colour stays out of this path, because draw() applies it to the
 * finished quads.
 */
#include "engine/text/TextField.h"

#include "engine/core/Trace.h"
#include "engine/render/DrawList.h"
#include "engine/text/FontRegistry.h"

namespace engine {

TextField::TextField(float width, float height, std::string text, TextFormat format)
    : m_width(width), m_height(height), m_text(std::move(text)), m_format(std::move(format)) {
  setTouchable(false);
  if (m_format.size < 1) trace("[ TextField ] : font size " + std::to_string(m_format.size) + " draws nothing");
}

void TextField::setText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  relayout();
}

// Goes through the single setters, so a format equal to the current one marks nothing stale.
void TextField::setFormat(TextFormat format) {
  setFont(std::move(format.font));
  setFontSize(format.size);
  setColor(format.color);
  setHAlign(format.hAlign);
  setLeading(format.leading);
}

void TextField::setFont(std::string name) {
  if (name == m_format.font) return;
  m_format.font = std::move(name);
  relayout();
}

void TextField::setFontSize(int size) {
  if (size == m_format.size) return;
  if (size < 1) trace("[ TextField ] : font size " + std::to_string(size) + " draws nothing");
  m_format.size = size;
  relayout();
}

void TextField::setHAlign(HAlign align) {
  if (align == m_format.hAlign) return;
  m_format.hAlign = align;
  relayout();
}

void TextField::setLeading(float leading) {
  if (leading == m_format.leading) return;
  m_format.leading = leading;
  relayout();
}

void TextField::setAutoScale(bool on) {
  if (on == m_autoScale) return;
  m_autoScale = on;
  relayout();
}

void TextField::setSize(float width, float height) {
  if (width == m_width && height == m_height) return;
  m_width = width;
  m_height = height;
  relayout();
}

const TextLayoutResult& TextField::layout() const {
  if (!m_dirty) return m_layout;
  m_dirty = false;
  // A disposed or empty field asks the registry for nothing: the null font makes TextLayout return
  // no glyphs, which also covers a setter called after dispose().
  m_font = isDisposed() || m_text.empty() ? nullptr : FontRegistry::font(m_format.font);
  m_layout = TextLayout::layout(m_font.get(), m_text,
                                {m_width, m_height, m_format.size, m_format.hAlign, m_format.leading, m_autoScale});
  return m_layout;
}

void TextField::draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const {
  const float alpha = parentAlpha * this->alpha();
  // An invisible field leaves before layout(), so a stale layout is not worked out for it.
  if (alpha <= 0 || m_text.empty()) return;
  const Matrix m = parentMatrix * transformationMatrix();
  const BlendMode blend = combine(parentBlend, blendMode());
  for (const PlacedGlyph& g : layout().glyphs)
    list.addQuad(m, g.rect, g.source, g.u0, g.v0, g.u1, g.v1, m_format.color, alpha, blend);
}

void TextField::dispose() {
  if (isDisposed()) return;
  DisplayObject::dispose();
  m_layout = {};
  m_font.reset();
  // Not stale, so layout() returns the emptied result until a setter marks it again.
  m_dirty = false;
}

}  // namespace engine
