#pragma once
// A font made in the test, so that every expected position is exact: size 10, line height
// 12, every glyph an 8 × 10 box (advance 8, y offset 1) on a white 256 × 256 page; the
// space advances 4 and draws nothing. Printable ASCII, a few Arabic letters with their
// presentation forms, two ideographs, and the kerning pair "AV" (−2).
#include <cstdio>
#include <string>
#include <vector>

#include "engine/text/BitmapFont.h"

namespace testfont {

constexpr int kSize = 10;
constexpr int kLineHeight = 12;
constexpr float kAdvance = 8;
constexpr float kSpace = 4;

// The Arabic letters (ba, ya, ta, ra, qaf, meem) and their forms: isolated, final, initial, medial
// (ra only isolated and final).
inline std::vector<char32_t> arabicCodepoints(bool withPresentationForms) {
  std::vector<char32_t> cps = {0x0628, 0x064A, 0x062A, 0x0631, 0x0642, 0x0645};
  if (withPresentationForms)
    for (char32_t c : {0xFE8F, 0xFE90, 0xFE91, 0xFE92, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4, 0xFE95, 0xFE96, 0xFE97, 0xFE98,
                       0xFEAD, 0xFEAE, 0xFED5, 0xFED6, 0xFED7, 0xFED8, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4})
      cps.push_back(c);
  return cps;
}

inline std::string charTag(char32_t id, int slot, int advance, int width, int height) {
  char line[200];
  std::snprintf(line, sizeof line,
                "    <char id=\"%u\" x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" xoffset=\"0\" yoffset=\"1\" "
                "xadvance=\"%d\" page=\"0\" chnl=\"15\" />\n",
                static_cast<unsigned>(id), (slot % 32) * 8, (slot / 32) * 10, width, height, advance);
  return line;
}

inline std::string xml(const std::string& face = "test_font", bool arabicForms = true,
                       const std::string& pageFile = "test_font_0.png") {
  std::string s = "<?xml version=\"1.0\"?>\n<!-- made by the test -->\n<font>\n";
  s += "  <info face=\"" + face + "\" size=\"" + std::to_string(kSize) + "\" bold=\"0\" italic=\"0\" />\n";
  s += "  <common lineHeight=\"" + std::to_string(kLineHeight) +
       "\" base=\"10\" scaleW=\"256\" scaleH=\"256\" pages=\"1\" packed=\"0\" />\n";
  s += "  <pages>\n    <page id=\"0\" file=\"" + pageFile + "\" />\n  </pages>\n  <chars>\n";
  int slot = 0;
  s += charTag(U' ', slot++, 4, 0, 0);
  for (char32_t c = 33; c < 127; ++c) s += charTag(c, slot++, 8, 8, 10);
  for (char32_t c : arabicCodepoints(arabicForms)) s += charTag(c, slot++, 8, 8, 10);
  for (char32_t c : {0x52A0, 0x8F7D}) s += charTag(c, slot++, 8, 8, 10);  // two ideographs
  s += "  </chars>\n  <kernings count=\"1\">\n    <kerning first=\"65\" second=\"86\" amount=\"-2\" />\n"
       "  </kernings>\n</font>\n";
  return s;
}

inline engine::BitmapFontPtr make(bool rightToLeft = false, const std::string& face = "test_font",
                                  bool arabicForms = true) {
  return engine::BitmapFont::fromTextures(xml(face, arabicForms), {engine::Texture::solid(256, 256, 0xFFFFFFFF)},
                                          rightToLeft, face);
}

}  // namespace testfont
