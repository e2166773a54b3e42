/*
 * Turns a set of named images into PNG sheets, each with a JSON file that tells where its images
 * landed. pack only computes positions; write calls it first, then draws, describes and saves one
 * page after another. An empty error string means success in both, and write stops at the first
 * failure, leaving the pages it has already saved on disk.
 */
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace art {

std::vector<AtlasRegion> Atlas::pack(const std::vector<AtlasEntry>& entries, int& pageCount, std::string& error) {
  std::vector<const AtlasEntry*> order;
  for (const AtlasEntry& e : entries) order.push_back(&e);
  std::sort(order.begin(), order.end(), [](const AtlasEntry* a, const AtlasEntry* b) {
    // Equal heights fall back to the name, so the order of the input does not decide the layout.
    if (a->image->height() != b->image->height()) return a->image->height() > b->image->height();
    return a->name < b->name;
  });

  std::vector<AtlasRegion> regions;
  pageCount = 0;
  int page = -1, shelfY = 0, shelfHeight = 0, cursorX = 0;
  for (const AtlasEntry* e : order) {
    // The cell holds a gutter on both sides: a 100 × 50 image takes 104 × 54, and the widest image
    // that fits is 2044.
    const int w = e->image->width() + 2 * GUTTER;
    const int h = e->image->height() + 2 * GUTTER;
    if (w > MAX_PAGE || h > MAX_PAGE) {
      error = e->name + " is larger than an atlas page";
      return {};
    }
    // The first entry enters both branches, because page is still -1.
    if (page < 0 || cursorX + w > MAX_PAGE) {  // next shelf
      shelfY += shelfHeight;
      shelfHeight = 0;
      cursorX = 0;
    }
    // The first entry of a shelf is its tallest, so a later one cannot overflow the page: pages
    // change only where a shelf starts.
    if (page < 0 || shelfY + h > MAX_PAGE) {  // next page
      ++page;
      shelfY = 0;
      shelfHeight = 0;
      cursorX = 0;
    }
    regions.push_back({e->name, page, cursorX + GUTTER, shelfY + GUTTER, e->image->width(), e->image->height()});
    cursorX += w;
    shelfHeight = std::max(shelfHeight, h);
  }
  // No entries give -1 + 1 = 0 pages; the error return above leaves 0 as well.
  pageCount = page + 1;
  return regions;
}

namespace {

std::string jsonString(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

std::string Atlas::write(const std::filesystem::path& folder, const std::string& baseName,
                         const std::vector<AtlasEntry>& entries, int& pages) {
  pages = 0;
  std::string error;
  const std::vector<AtlasRegion> regions = pack(entries, pages, error);
  if (!error.empty()) return error;
  // Regions carry only names, so this map leads back to the pixels; names must be unique within
  // one call.
  std::map<std::string, const Image*> byName;
  for (const AtlasEntry& e : entries) byName[e.name] = e.image;

  for (int page = 0; page < pages; ++page) {
    // The sheet shrinks to what it holds: a lone 100 × 50 image at (2, 2) gives 104 × 54.
    int width = 0, height = 0;
    for (const AtlasRegion& r : regions) {
      if (r.page != page) continue;
      width = std::max(width, r.x + r.width + GUTTER);
      height = std::max(height, r.y + r.height + GUTTER);
    }
    Image sheet(width, height, false);
    cairo_t* cr = sheet.context();
    // SOURCE copies colour and alpha as they are instead of blending them with the sheet.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::string json = "{\n  \"image\": " + jsonString(baseName + std::to_string(page) + ".png") + ",\n  \"regions\": [";
    std::vector<const AtlasRegion*> pageRegions;
    for (const AtlasRegion& r : regions) {
      if (r.page == page) pageRegions.push_back(&r);
    }
    std::sort(pageRegions.begin(), pageRegions.end(),
              [](const AtlasRegion* a, const AtlasRegion* b) { return a->name < b->name; });
    bool first = true;
    for (const AtlasRegion* r : pageRegions) {
      cairo_set_source_surface(cr, byName[r->name]->surface(), r->x, r->y);
      cairo_rectangle(cr, r->x, r->y, r->width, r->height);
      cairo_fill(cr);
      json += first ? "\n" : ",\n";
      first = false;
      json += "    {\"name\": " + jsonString(r->name) + ", \"x\": " + std::to_string(r->x) + ", \"y\": " +
              std::to_string(r->y) + ", \"width\": " + std::to_string(r->width) + ", \"height\": " +
              std::to_string(r->height) + "}";
    }
    json += "\n  ]\n}\n";
    cairo_destroy(cr);
    const std::filesystem::path base = folder / (baseName + std::to_string(page));
    error = sheet.writePng(base.string() + ".png");
    if (!error.empty()) return error;
    std::ofstream out(base.string() + ".atlas.json", std::ios::binary);
    out << json;
    if (!out) return base.string() + ".atlas.json: write failed";
  }
  return {};
}

}  // namespace art
