#pragma once
// A box of text in a bitmap font: the text is aligned horizontally as asked and centred
// vertically in the box, with `leading` extra pixels between lines, "\n" line breaks, word
// wrap at the box width and optional shrink-to-fit. The font is asked for by name from the
// FontRegistry. Bounds are the box; the field takes no touches unless told to.
// The layout is worked out again only after something that affects it has changed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"
#include "engine/text/TextLayout.h"

namespace engine {

struct TextFormat {
  std::string font;                // a registered font name
  int size = 12;                   // in the field's pixels
  std::uint32_t color = 0xFFFFFF;  // 0xRRGGBB; multiplies the (white) glyphs
  HAlign hAlign = HAlign::Center;
  float leading = 0;               // extra pixels between lines
};

class TextField : public DisplayObject {
 public:
  TextField(float width, float height, std::string text = "", TextFormat format = {});

  const std::string& text() const { return m_text; }
  void setText(std::string text);
  const TextFormat& format() const { return m_format; }
  void setFormat(TextFormat format);
  void setFont(std::string name);
  void setFontSize(int size);
  void setColor(std::uint32_t rgb) { changeTo(m_format.color, rgb); }  // colour does not change the layout
  std::uint32_t color() const { return m_format.color; }
  void setHAlign(HAlign align);
  void setLeading(float leading);
  bool autoScale() const { return m_autoScale; }
  void setAutoScale(bool on);
  float boxWidth() const { return m_width; }
  float boxHeight() const { return m_height; }
  void setSize(float width, float height);

  // The current layout (worked out now if something changed); fontSize is the size used.
  const TextLayoutResult& layout() const;

  void draw(DrawList& list, const Matrix& parentMatrix, float parentAlpha, BlendMode parentBlend) const override;
  void dispose() override;

 protected:
  Rect localRect() const override { return {0, 0, m_width, m_height}; }

 private:
  // The text is laid out again at the next look or draw, and its picture has changed.
  void relayout() {
    m_dirty = true;
    pictureChanged();
  }

  float m_width;
  float m_height;
  std::string m_text;
  TextFormat m_format;
  bool m_autoScale = false;
  mutable bool m_dirty = true;
  mutable BitmapFontPtr m_font;  // kept while its glyphs are in the layout
  mutable TextLayoutResult m_layout;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace engine
