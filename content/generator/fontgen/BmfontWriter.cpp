/*
 * Writes a bitmap font as an XML description and PNG page images, both from one layout and one
 * list of glyphs. xml() builds the whole description as a string and leaves storing it to the
 * caller; writePage() renders a single page and is called once per page. The two results fit
 * together only if both get the same layout and glyphs and each page is saved under the name
 * pageFileName() gives, since the description refers to that name.
 */
#include "BmfontWriter.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <sstream>

namespace fontgen {
namespace {

// Works byte by byte, which leaves UTF-8 text intact because the bytes of longer characters never
// equal these four signs. An apostrophe needs no escape, as the attributes are in double quotes.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

// Pages count from 0, so the first page of "title" is "title_0.png".
std::string BmfontWriter::pageFileName(const std::string& name, int page) {
  return name + "_" + std::to_string(page) + ".png";
}

std::string BmfontWriter::xml(const FontLayout& layout, const std::vector<Glyph>& glyphs,
                              const std::vector<Kerning>& kernings) {
  std::ostringstream out;
  // The padding is counted twice: a padding of 2 is written as spacing "4,4".
  const int spacing = 2 * layout.padding;
  out << "<?xml version=\"1.0\"?>\n<font>\n";
  out << "  <info face=\"" << escaped(layout.name) << "\" size=\"" << layout.size
      << "\" bold=\"0\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\""
         " aa=\"1\" padding=\"0,0,0,0\" spacing=\""
      << spacing << "," << spacing << "\" outline=\"0\"/>\n";
  // Glyphs are white, so the colour channels read as one and alpha holds the glyph.
  out << "  <common lineHeight=\"" << layout.lineHeight << "\" base=\"" << layout.base
      << "\" scaleW=\"" << layout.pageSize << "\" scaleH=\"" << layout.pageHeight << "\" pages=\""
      << layout.pages
      << "\" packed=\"0\" alphaChnl=\"0\" redChnl=\"4\" greenChnl=\"4\" blueChnl=\"4\"/>\n";
  out << "  <pages>\n";
  for (int p = 0; p < layout.pages; ++p) {
    out << "    <page id=\"" << p << "\" file=\"" << escaped(pageFileName(layout.name, p)) << "\"/>\n";
  }
  out << "  </pages>\n";
  out << "  <chars count=\"" << glyphs.size() << "\">\n";
  for (const Glyph& g : glyphs) {
    // The cast makes the stream print the code point as a decimal number, so "A" is written as 65.
    // Blank glyphs are listed too, because their advance still moves the text on.
    out << "    <char id=\"" << static_cast<std::uint32_t>(g.codePoint) << "\" x=\"" << g.x
        << "\" y=\"" << g.y << "\" width=\"" << g.width << "\" height=\"" << g.height
        << "\" xoffset=\"" << g.xoffset << "\" yoffset=\"" << g.yoffset << "\" xadvance=\""
        << g.xadvance << "\" page=\"" << g.page << "\" chnl=\"15\"/>\n";
  }
  out << "  </chars>\n";
  out << "  <kernings count=\"" << kernings.size() << "\">\n";
  for (const Kerning& k : kernings) {
    out << "    <kerning first=\"" << static_cast<std::uint32_t>(k.first) << "\" second=\""
        << static_cast<std::uint32_t>(k.second) << "\" amount=\"" << k.amount << "\"/>\n";
  }
  out << "  </kernings>\n</font>\n";
  return out.str();
}

bool BmfontWriter::writePage(const std::string& path, const FontLayout& layout,
                             const std::vector<Glyph>& glyphs, int page, std::string& error) {
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.pageSize, layout.pageHeight);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    error = "cannot create a page image: " +
            std::string(cairo_status_to_string(cairo_surface_status(surface)));
    // A failed creation still returns an object, which must be released; the message is built
    // first because it reads the status from it.
    cairo_surface_destroy(surface);
    return false;
  }
  // Finishes any pending drawing before the pixels are accessed directly.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  // Clears by stride rather than width, since rows may be longer than their visible pixels.
  // Whatever no glyph covers stays fully transparent.
  std::memset(data, 0, static_cast<std::size_t>(stride) * layout.pageHeight);
  // Cairo keeps premultiplied pixels: white at coverage a is (a, a, a, a), which its PNG
  // writer turns back into (255, 255, 255, a), i.e. straight alpha.
  for (const Glyph& g : glyphs) {
    if (g.blank() || g.page != page) continue;
    for (int row = 0; row < g.height; ++row) {
      // The row offset is in bytes and is added before the cast; g.x is added after it and so
      // counts whole pixels. The layout must keep every glyph inside the page, because these
      // writes go straight to memory.
      auto* dst = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(g.y + row) * stride) + g.x;
      // Coverage has one byte per pixel and no gap between rows, so row 2 of a glyph 10 wide
      // starts at byte 20.
      const std::uint8_t* src = g.coverage.data() + static_cast<std::size_t>(row) * g.width;
      for (int col = 0; col < g.width; ++col) {
        const std::uint32_t a = src[col];
        // Pixels are replaced, not blended: half coverage of 128 stores 0x80808080, and where
        // glyphs overlap the later one stays.
        dst[col] = (a << 24) | (a << 16) | (a << 8) | a;
      }
    }
  }
  // Tells cairo that the pixels changed outside its own drawing, before it encodes them.
  cairo_surface_mark_dirty(surface);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write '" + path + "': " + cairo_status_to_string(status);
    return false;
  }
  return true;
}

}  // namespace fontgen
