#pragma once
// Places glyph boxes on square pages in rows (shelves): tallest first, then by code point, so
// the same characters always land in the same places. Each box keeps `padding` empty pixels
// on every side, so filtering never pulls in a neighbour.
#include <vector>

#include "Glyph.h"

namespace fontgen {

class ShelfPacker {
 public:
  ShelfPacker(int pageSize, int padding) : m_pageSize(pageSize), m_padding(padding) {}

  // Sets page, x and y of every glyph with a box (blank ones stay at page 0, 0/0).
  // Returns the number of pages (at least 1), or -1 when a glyph does not fit on a page.
  int pack(std::vector<Glyph>& glyphs) const;

 private:
  int m_pageSize;
  int m_padding;
};

}  // namespace fontgen
