#pragma once
// Packs a folder's small pictures into texture atlas pages (docs/atlas-format.md): shelves
// filled tallest first, a transparent gutter around every region, pages up to 2048 × 2048.
#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace art {

struct AtlasEntry {
  std::string name;
  const Image* image = nullptr;
};

struct AtlasRegion {
  std::string name;
  int page = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

class Atlas {
 public:
  static constexpr int MAX_PAGE = 2048;
  static constexpr int GUTTER = 2;

  // Places the entries (their order does not matter: placement sorts them). An entry larger
  // than a page is an error.
  static std::vector<AtlasRegion> pack(const std::vector<AtlasEntry>& entries, int& pageCount, std::string& error);

  // Writes <folder>/<baseName><page>.png and .atlas.json for every page; pages tells how many.
  static std::string write(const std::filesystem::path& folder, const std::string& baseName,
                           const std::vector<AtlasEntry>& entries, int& pages);
};

}  // namespace art
