/*
 * Keeps named painters until write, then packs them, paints one page and describes it in JSON. add
 * only records a box and its painter; pack turns the boxes into positions, which write needs
 * before it can size the page or draw. The index map points into the region vector by position,
 * which stays right because regions are only appended.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace bundlegen {

void AtlasBuilder::add(const std::string& name, int width, int height, Painter paint) {
  // The painter runs later, in write, so what it captures must still be alive then.
  if (has(name)) return;
  m_index[name] = m_regions.size();
  m_regions.push_back({name, std::max(width, 1), std::max(height, 1), 0, 0, std::move(paint)});
}

std::pair<int, int> AtlasBuilder::size(const std::string& name) const {
  auto it = m_index.find(name);
  if (it == m_index.end()) return {0, 0};
  return {m_regions[it->second].width, m_regions[it->second].height};
}

int AtlasBuilder::pack() {
  std::vector<Region*> order;
  long area = 0;
  int widest = 1;
  for (auto& r : m_regions) {
    order.push_back(&r);
    area += long(r.width + 2 * kPadding) * (r.height + 2 * kPadding);
    widest = std::max(widest, r.width + 2 * kPadding);
  }
  std::sort(order.begin(), order.end(), [](const Region* a, const Region* b) {
    // Names are unique, so ties in height are settled and the unstable sort has one possible
    // result.
    return a->height != b->height ? a->height > b->height : a->name < b->name;
  });
  int pageWidth = 256;
  while (pageWidth < widest || long(pageWidth) * pageWidth < area * 5 / 4) pageWidth *= 2;
  int x = 0, y = 0, shelf = 0;
  for (Region* r : order) {
    const int w = r->width + 2 * kPadding, h = r->height + 2 * kPadding;
    // The tallest boxes come first, so a shelf's first box sets its height.
    if (x + w > pageWidth) x = 0, y += shelf, shelf = 0;
    r->x = x + kPadding;
    r->y = y + kPadding;
    x += w;
    shelf = std::max(shelf, h);
  }
  return pageWidth;
}

bool AtlasBuilder::write(const std::string& folder, const std::string& name, std::string& error) {
  const int pageWidth = pack();
  int pageHeight = 1;
  for (const auto& r : m_regions) pageHeight = std::max(pageHeight, r.y + r.height + kPadding);

  cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageWidth, pageHeight);
  cairo_t* cr = cairo_create(page);
  nlohmann::json regions = nlohmann::json::array();
  std::vector<const Region*> byName;
  for (const auto& r : m_regions) byName.push_back(&r);
  std::sort(byName.begin(), byName.end(), [](const Region* a, const Region* b) { return a->name < b->name; });
  for (const Region* r : byName) {
    cairo_save(cr);
    // The clip keeps a painter out of the padding and the neighbours; the restore below drops it
    // together with the painter's own state.
    cairo_rectangle(cr, r->x, r->y, r->width, r->height);
    cairo_clip(cr);
    cairo_translate(cr, r->x, r->y);
    if (r->paint) r->paint(cr);
    cairo_restore(cr);
    regions.push_back({{"name", r->name}, {"x", r->x}, {"y", r->y}, {"width", r->width}, {"height", r->height}});
  }
  cairo_destroy(cr);
  const std::string pngPath = folder + "/" + name + ".png";
  const cairo_status_t status = cairo_surface_write_to_png(page, pngPath.c_str());
  cairo_surface_destroy(page);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = "cannot write " + pngPath + ": " + cairo_status_to_string(status);
    return false;
  }
  std::ofstream out(folder + "/" + name + ".atlas.json", std::ios::binary);
  out << nlohmann::json{{"image", name + ".png"}, {"regions", regions}}.dump();
  if (!out) {
    error = "cannot write " + folder + "/" + name + ".atlas.json";
    return false;
  }
  return true;
}

}  // namespace bundlegen
