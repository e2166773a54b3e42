/*
 * Opens a list of fonts as FreeType faces and turns characters into coverage boxes measured in
 * whole pixels. open() has to succeed first: it fills the face list and takes the line height and
 * baseline from the first face. render() then looks a character up with faceFor() and places its
 * box against that shared baseline, and kerning() relies on the face and glyph index render() left
 * in each Glyph.
 */
#include "FontChain.h"

#include <cmath>
#include <filesystem>

namespace fontgen {
namespace {

std::string freetypeError(FT_Error code) {
  const char* text = FT_Error_String(code);
  return text ? text : "FreeType error " + std::to_string(code);
}

// FreeType gives these distances in 64ths of a pixel. Adding 32 before the shift rounds to the
// nearest pixel: 96 (1.5 px) becomes 128 >> 6 = 2.
int roundedPixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

}  // namespace

// Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns.
FontChain::~FontChain() {
  for (FT_Face face : m_faces) FT_Done_Face(face);
  if (m_library) FT_Done_FreeType(m_library);
}

bool FontChain::open(const std::vector<FontSpec>& fonts, int pixelSize, std::string& error) {
  if (!m_library) {
    if (const FT_Error code = FT_Init_FreeType(&m_library)) {
      m_library = nullptr;
      error = "cannot start FreeType: " + freetypeError(code);
      return false;
    }
  }
  for (const FontSpec& spec : fonts) {
    const std::string label = spec.path + (spec.faceIndex ? ":" + std::to_string(spec.faceIndex) : "");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(spec.path, ec)) {
      error = "cannot open font '" + label + "': no such file";
      return false;
    }
    FT_Face face = nullptr;
    if (const FT_Error code = FT_New_Face(m_library, spec.path.c_str(), spec.faceIndex, &face)) {
      error = "cannot open font '" + label + "': " + freetypeError(code);
      return false;
    }
    // Stored before the checks below, so the destructor releases the face even when one of them
    // fails.
    m_faces.push_back(face);
    if (!FT_IS_SCALABLE(face)) {
      error = "font '" + label + "' has no outlines to scale";
      return false;
    }
    if (const FT_Error code = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize))) {
      error = "cannot size font '" + label + "': " + freetypeError(code);
      return false;
    }
  }
  // Needs at least one font; checkOptions() refuses an empty list. The height is rounded up, so
  // 1217 / 64 = 19.02 gives 20 px, while the baseline goes to the nearest pixel.
  const FT_Size_Metrics& metrics = m_faces.front()->size->metrics;
  m_lineHeight = static_cast<int>((metrics.height + 63) >> 6);
  m_base = roundedPixels(metrics.ascender);
  return true;
}

int FontChain::faceFor(char32_t cp) const {
  for (std::size_t i = 0; i < m_faces.size(); ++i) {
    if (FT_Get_Char_Index(m_faces[i], cp) != 0) return static_cast<int>(i);
  }
  return -1;
}

bool FontChain::render(char32_t cp, Glyph& out, std::string& error) const {
  const int faceIndex = faceFor(cp);
  if (faceIndex < 0) {
    error = "no font has this character";
    return false;
  }
  FT_Face face = m_faces[faceIndex];
  const FT_UInt index = FT_Get_Char_Index(face, cp);
  // Outlines only: embedded bitmaps would come in other pixel modes and sizes.
  if (const FT_Error code = FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP)) {
    error = freetypeError(code);
    return false;
  }
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  out = Glyph{};
  out.codePoint = cp;
  out.face = faceIndex;
  out.glyphIndex = index;
  out.xadvance = roundedPixels(slot->advance.x);
  if (bitmap.width == 0 || bitmap.rows == 0) return true;  // blank: advance only
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
    error = "unexpected pixel mode " + std::to_string(bitmap.pixel_mode);
    return false;
  }
  out.width = static_cast<int>(bitmap.width);
  out.height = static_cast<int>(bitmap.rows);
  out.xoffset = slot->bitmap_left;
  // bitmap_top counts upwards from the baseline, yoffset downwards from the top of the line: base
  // 30 and top 22 give 8. A glyph rising above the base gets a negative offset.
  out.yoffset = m_base - slot->bitmap_top;
  out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
  const int scale = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int row = 0; row < out.height; ++row) {
    // Source rows are pitch bytes apart, which can be more than the width; coverage is packed
    // without gaps.
    const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    for (int col = 0; col < out.width; ++col) {
      out.coverage[static_cast<std::size_t>(row) * out.width + col] =
          static_cast<std::uint8_t>(src[col] * 255 / scale);
    }
  }
  // A glyph whose outline covers no pixel at all is blank too (some spaces have a tiny box).
  bool any = false;
  for (std::uint8_t a : out.coverage) any = any || a != 0;
  if (!any) {
    out.width = out.height = out.xoffset = out.yoffset = 0;
    out.coverage.clear();
  }
  return true;
}

int FontChain::kerning(const Glyph& left, const Glyph& right) const {
  // Glyph indices mean something only within their own face.
  if (left.face != right.face) return 0;
  FT_Face face = m_faces[left.face];
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face, left.glyphIndex, right.glyphIndex, FT_KERNING_DEFAULT, &delta)) return 0;
  return roundedPixels(delta.x);
}

}  // namespace fontgen
