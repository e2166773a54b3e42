#pragma once
// Collects the pictures of one bundle, packs them on one page in shelves and writes the page
// and its description (docs/atlas-format.md). The packing order depends only on the regions'
// sizes and names, so the same regions give the same bytes.
#include <cairo.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bundlegen {

class AtlasBuilder {
 public:
  // Paints into a width x height box whose top-left corner is the context's origin.
  using Painter = std::function<void(cairo_t*)>;

  // Adds a region once; a second add of a name keeps the first. Sizes are whole pixels.
  void add(const std::string& name, int width, int height, Painter paint);
  bool has(const std::string& name) const { return m_index.count(name) != 0; }
  // The region's size; {0, 0} when absent.
  std::pair<int, int> size(const std::string& name) const;

  // Writes "<folder>/<name>.png" and "<folder>/<name>.atlas.json"; false with a message on failure.
  bool write(const std::string& folder, const std::string& name, std::string& error);

 private:
  struct Region {
    std::string name;
    int width = 0, height = 0, x = 0, y = 0;
    Painter paint;
  };
  static constexpr int kPadding = 2;  // empty pixels around every region, so filtering never bleeds

  int pack();  // places every region; returns the page width (height follows)

  std::vector<Region> m_regions;
  std::map<std::string, std::size_t> m_index;
};

}  // namespace bundlegen
