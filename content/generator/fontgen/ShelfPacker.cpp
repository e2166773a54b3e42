/*
 * Sorts pointers to the glyphs and fills shelves left to right, top to bottom, then page by page;
 * the glyphs themselves keep their order in the caller's vector.
 */
#include "ShelfPacker.h"

#include <algorithm>

namespace fontgen {

int ShelfPacker::pack(std::vector<Glyph>& glyphs) const {
  std::vector<Glyph*> order;
  for (Glyph& g : glyphs) {
    if (g.blank()) continue;
    // Tested before anything is placed, so -1 leaves the glyphs unchanged and an empty page can
    // hold any cell.
    if (g.width + 2 * m_padding > m_pageSize || g.height + 2 * m_padding > m_pageSize) return -1;
    order.push_back(&g);
  }
  std::sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
    if (a->height != b->height) return a->height > b->height;
    return a->codePoint < b->codePoint;
  });

  int page = 0;
  int x = 0;           // left of the next cell on the current shelf
  int shelfTop = 0;
  int shelfHeight = 0; // of the current shelf's first (tallest) cell
  for (Glyph* g : order) {
    const int cellWidth = g->width + 2 * m_padding;
    const int cellHeight = g->height + 2 * m_padding;
    // On a 100 px page with cells 44 wide, the third would end at 132 and moves down.
    if (x + cellWidth > m_pageSize) {  // next shelf
      shelfTop += shelfHeight;
      x = 0;
      shelfHeight = 0;
    }
    if (shelfTop + cellHeight > m_pageSize) {  // next page
      ++page;
      shelfTop = 0;
      x = 0;
      shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, cellHeight);
    g->page = page;
    g->x = x + m_padding;
    g->y = shelfTop + m_padding;
    x += cellWidth;
  }
  return page + 1;
}

}  // namespace fontgen
