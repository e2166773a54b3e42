/*
 * Checks a text box as a display object: its size and touch behaviour, the quads it draws, and
 * when its layout is rebuilt. The fixture registers a left-to-right and a right-to-left synthetic
 * font, and the fields find them by name. Most tests read the field's layout or the vertices of a
 * draw list, where exact positions follow from the synthetic font's metrics. The last test goes
 * through the renderer and reads pixels back.
 */
#include <gtest/gtest.h>

#include "SyntheticFont.h"
#include "TraceCapture.h"
#include "engine/display/Container.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/TextField.h"

using namespace engine;

namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontRegistry::reset();
    FontRegistry::registerFont(m_font);
    FontRegistry::registerFont(testfont::make(true, "plw_ar"));
  }
  void TearDown() override { FontRegistry::reset(); }

  // Draws under an identity matrix at full alpha, so position, scale and alpha in the vertices
  // come from the object alone.
  static DrawList drawOf(const DisplayObject& o) {
    DrawList list;
    o.draw(list, Matrix{}, 1, BlendMode::Normal);
    return list;
  }

  // Kept as a member so that a test can compare drawn vertices with this font's own page and glyph
  // data.
  BitmapFontPtr m_font = testfont::make(false, "plw_default");
};

}  // namespace

TEST_F(TextFieldTest, IsABoxThatTakesNoTouchesByDefault) {
  auto field = std::make_shared<TextField>(200, 50, "AB", TextFormat{"plw_default", 10});
  EXPECT_FALSE(field->touchable());
  EXPECT_EQ(field->width(), 200);
  EXPECT_EQ(field->height(), 50);
  EXPECT_EQ(field->hitTest({10, 10}), nullptr);
  field->alignPivotToCenter();
  EXPECT_EQ(field->pivotX(), 100);
  EXPECT_EQ(field->pivotY(), 25);
  field->setTouchable(true);
  EXPECT_EQ(field->hitTest({10, 10}), field.get());
}

TEST_F(TextFieldTest, DrawsOneTintedQuadPerGlyphUnderItsTransform) {
  auto field = std::make_shared<TextField>(100, 40, "A B", TextFormat{"plw_default", 20, 0xB64000, HAlign::Left});
  field->setPosition(10, 5);
  field->setAlpha(0.5f);
  const DrawList list = drawOf(*field);
  ASSERT_EQ(list.quadCount(), 2u);  // the space draws nothing
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].source, m_font->page(0)->source().get());
  const SDL_Vertex& topLeft = list.vertices()[0];
  EXPECT_FLOAT_EQ(topLeft.position.x, 10);
  // Size 20 doubles the font: the line is 24 high and starts (40 - 24) / 2 = 8 below the top, and
  // the glyph's y offset of 1 becomes 2. With the field at y 5 that gives 15.
  EXPECT_FLOAT_EQ(topLeft.position.y, 5 + (40 - 24) / 2.0f + 2);
  EXPECT_EQ(topLeft.color.r, 0xB6);
  EXPECT_EQ(topLeft.color.g, 0x40);
  EXPECT_EQ(topLeft.color.b, 0x00);
  // Half of 255 is 127.5, rounded up.
  EXPECT_EQ(topLeft.color.a, 128);
  const BitmapGlyph* a = m_font->glyph(U'A');
  EXPECT_FLOAT_EQ(topLeft.tex_coord.x, a->u0);
  // Each quad has four vertices: number 3 lies on the glyph's bottom edge, and number 4 opens the
  // next quad.
  EXPECT_FLOAT_EQ(list.vertices()[3].tex_coord.y, a->v1);
  EXPECT_FLOAT_EQ(list.vertices()[4].position.x, 10 + 16 + 8);  // B after A (16) and the space (8)
}

TEST_F(TextFieldTest, TextFontAndColourChangeAfterConstruction) {
  auto field = std::make_shared<TextField>(100, 40, "A", TextFormat{"plw_default", 10});
  EXPECT_EQ(drawOf(*field).quadCount(), 1u);
  field->setText("ABC");
  EXPECT_EQ(drawOf(*field).quadCount(), 3u);
  field->setColor(0x00FF00);
  EXPECT_EQ(drawOf(*field).vertices()[0].color.g, 0xFF);
  EXPECT_EQ(drawOf(*field).vertices()[0].color.r, 0x00);

  // The bytes spell ba, ya, ta. The left-to-right font keeps them in logical order and unshaped,
  // so ba comes first.
  field->setText("\xD8\xA8\xD9\x8A\xD8\xAA");
  EXPECT_EQ(field->layout().glyphs.front().codepoint, 0x0628u);
  field->setFont("plw_ar");
  EXPECT_EQ(field->layout().glyphs.front().codepoint, 0xFE96u);  // shaped, last letter leftmost

  field->setFontSize(20);
  field->setHAlign(HAlign::Right);
  // At size 20 a glyph is 16 wide, so the last one starts 16 before the right edge.
  EXPECT_FLOAT_EQ(field->layout().glyphs.back().rect.x, 100 - 16);
  field->setLeading(4);
  field->setText("A\nB");
  // Two lines of 24 with a single leading of 4 between them, none after the last.
  EXPECT_FLOAT_EQ(field->layout().textHeight, 24 + 24 + 4);
}

TEST_F(TextFieldTest, ShrinksToFitWhenAsked) {
  auto field = std::make_shared<TextField>(100, 30, "ABCDEFGHIJ", TextFormat{"plw_default", 20});
  EXPECT_EQ(field->layout().fontSize, 20);
  field->setAutoScale(true);
  // Ten letters of 8 units take 96 pixels at size 12 and 104 at size 13, so 12 is the largest size
  // that fits a width of 100.
  EXPECT_EQ(field->layout().fontSize, 12);
  EXPECT_EQ(field->format().size, 20);  // the asked size is kept for later texts
  field->setText("AB");
  EXPECT_EQ(field->layout().fontSize, 20);
}

TEST_F(TextFieldTest, LayoutIsKeptUntilSomethingChanges) {
  auto field = std::make_shared<TextField>(100, 40, "AB", TextFormat{"plw_default", 10});
  // The address of the glyph array serves as the layout's identity: while it stays the same,
  // nothing was laid out again. Colour is no part of the layout, leading is.
  const PlacedGlyph* before = field->layout().glyphs.data();
  drawOf(*field);
  field->setText("AB");  // the same text
  field->setColor(0xFF0000);
  EXPECT_EQ(field->layout().glyphs.data(), before);
  field->setLeading(2);
  EXPECT_NE(field->layout().glyphs.data(), before);
}

TEST_F(TextFieldTest, UnknownOrEmptyFontDrawsNothing) {
  TraceCapture traces;
  auto field = std::make_shared<TextField>(100, 40, "AB", TextFormat{"plw_missing", 10});
  EXPECT_EQ(drawOf(*field).quadCount(), 0u);
  field->setText("ABC");
  EXPECT_EQ(drawOf(*field).quadCount(), 0u);
  // Two draws and a text change all needed the missing font, yet its name is traced once.
  EXPECT_EQ(traces.count("plw_missing"), 1);

  // This font has a name and glyphs but an empty page texture, so it can be found and still yields
  // no quads.
  FontRegistry::registerFont(BitmapFont::fromTextures(testfont::xml("plw_vi"), {Texture::empty()}));
  field->setFont("plw_vi");
  EXPECT_EQ(drawOf(*field).quadCount(), 0u);
  field->setFontSize(0);
  EXPECT_EQ(traces.count("font size 0"), 1);
  field->dispose();
  // A second dispose must do no harm, and a disposed field can still be drawn, with no quads.
  field->dispose();
  EXPECT_EQ(drawOf(*field).quadCount(), 0u);
}

// The whole way to pixels: a red label on black, rendered by the software renderer.
TEST_F(TextFieldTest, RendersGlyphPixelsInItsColour) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    auto renderer = Renderer::createOffscreen(100, 40);
    ASSERT_NE(renderer, nullptr);
    auto root = std::make_shared<Container>();
    // The format names no alignment; the glyph box from 46 to 54 is the centred one, (100 - 8) /
    // 2.
    root->addChild(std::make_shared<TextField>(100, 40, "A", TextFormat{"plw_default", 10, 0xFF0000}));
    renderer->renderFrame(*root, 0x000000);
    SDL_Surface* pixels = renderer->readPixels();
    ASSERT_NE(pixels, nullptr);
    auto at = [&](int x, int y) {
      Uint8 r, g, b, a;
      // The pitch counts bytes, so it is divided by 4 to step through rows of 32-bit pixels.
      SDL_GetRGBA(static_cast<Uint32*>(pixels->pixels)[y * pixels->pitch / 4 + x], pixels->format, &r, &g, &b, &a);
      return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
    };
    EXPECT_EQ(at(50, 20), 0xFF0000u);  // inside the glyph box (46..54, 15..25)
    EXPECT_EQ(at(40, 20), 0x000000u);
    EXPECT_EQ(at(50, 10), 0x000000u);
    SDL_FreeSurface(pixels);
    root->dispose();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
