#pragma once
// The game's logo: its name written in the language, in bubbly many-coloured letters.
#include <cairo.h>

#include <string>

namespace art {

// The game's name as written in the language code.
std::string gameName(const std::string& code);
void logo(cairo_t* cr, int w, int h, const std::string& code);

}  // namespace art
