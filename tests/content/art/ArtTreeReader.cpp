/*
 * Maps each folder's texture names to pixel sizes, taken from picture headers and atlas JSON
 * without decoding pixels. readTree() first collects the atlas regions of a folder, then its loose
 * pictures through pngSize() and jpegSize(). Both return a default Size when they find no usable
 * header.
 */
#include "ArtTreeReader.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace arttest {
namespace {

std::vector<unsigned char> bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Big-endian, as PNG and JPEG store sizes: bytes 0x01 0x2C give 300.
int be16(const std::vector<unsigned char>& b, std::size_t at) { return (b[at] << 8) | b[at + 1]; }

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Size pngSize(const fs::path& file) {
  const auto b = bytes(file);
  // Width fills bytes 16 to 19 and height 20 to 23, hence the minimum of 24.
  if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') return {};
  return {(be16(b, 16) << 16) | be16(b, 18), (be16(b, 20) << 16) | be16(b, 22)};
}

Size jpegSize(const fs::path& file) {
  const auto b = bytes(file);
  std::size_t at = 2;
  while (at + 9 < b.size() && b[at] == 0xFF) {
    const int marker = b[at + 1];
    if (marker >= 0xC0 && marker <= 0xC3) return {be16(b, at + 7), be16(b, at + 5)};
    // The length counts its own two bytes but not the marker's two: length 16 at offset 2 leads to
    // offset 20.
    at += 2 + be16(b, at + 2);
  }
  return {};
}

Tree readTree(const fs::path& root) {
  Tree tree;
  if (!fs::is_directory(root)) return tree;
  for (const auto& folderEntry : fs::directory_iterator(root)) {
    const fs::path assets = folderEntry.path() / "assets";
    if (!fs::is_directory(assets)) continue;
    // Creates the entry at once, so a folder with empty assets still appears in the tree.
    Folder& folder = tree[folderEntry.path().filename().string()];
    std::set<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(assets)) {
      const std::string name = entry.path().filename().string();
      if (!endsWith(name, ".atlas.json")) continue;
      std::ifstream in(entry.path());
      const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
      if (atlas.is_discarded()) continue;
      // Remembered so that the loose-picture loop does not list a whole atlas page as a texture,
      // which is why the atlases are read first.
      pages.insert(assets / atlas.value("image", std::string()));
      for (const auto& region : atlas.value("regions", nlohmann::json::array())) {
        folder[region.value("name", std::string())] = {region.value("width", 0), region.value("height", 0)};
      }
    }
    for (const auto& entry : fs::directory_iterator(assets)) {
      if (pages.count(entry.path())) continue;
      const std::string ext = entry.path().extension().string();
      if (ext == ".png") folder[entry.path().stem().string()] = pngSize(entry.path());
      if (ext == ".jpg") folder[entry.path().stem().string()] = jpegSize(entry.path());
    }
  }
  return tree;
}

}  // namespace arttest
