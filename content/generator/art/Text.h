#pragma once
// Text drawn as part of a picture (logos, the language names on the flags): FreeType faces
// through cairo, one face per script, Arabic shaped and put in visual order with fribidi.
#include <cairo.h>

#include <string>

namespace art {

struct FontFiles {
  std::string sansBold;  // Latin, Cyrillic, Armenian, Vietnamese, Arabic
  std::string sans;      // fallback for letters the bold face lacks
  std::string cjkBold;   // a collection: 0 Japanese, 1 Korean, 2 Simplified, 3 Traditional Chinese
};

class Text {
 public:
  // Set once before any picture is drawn; every thread then opens its own faces.
  static void configure(const FontFiles& files);
  static bool configured();
  // Frees every face of every thread; called once all drawing threads have finished.
  static void releaseAll();

  // Adds the outline of text, in the face for the language lang (a language code), to the
  // current path: centred on (cx, cy) by its ink box, shrunk until it is at most maxWidth
  // wide. Returns the size used.
  static double centredPath(cairo_t* cr, const std::string& text, const std::string& lang, double size, double cx,
                            double cy, double maxWidth);
  // Width of the text's ink at a size.
  static double width(cairo_t* cr, const std::string& text, const std::string& lang, double size);
};

}  // namespace art
