#pragma once
// The language flags of the language list: a card with the flag and the language's own name,
// plain or, for the chosen language, glowing with a tick.
#include <cairo.h>

#include <string>
#include <vector>

namespace art {

// The twenty selectable language codes in the order of the language list.
const std::vector<std::string>& languageCodes();
// The language's name in itself ("Deutsch", "日本語").
std::string nativeName(const std::string& code);

void flagButton(cairo_t* cr, int w, int h, const std::string& code, bool active);
// The flag alone in the rectangle (x, y, w, h).
void drawFlag(cairo_t* cr, const std::string& code, double x, double y, double w, double h);

}  // namespace art
