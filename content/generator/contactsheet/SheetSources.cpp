/*
 * Collects pictures and animation frames from an installed asset tree as cairo surfaces with
 * shared ownership. readTree() walks the folders in sorted order and sends an assets folder to
 * readAssets() and a bundle folder to readBundle(), both of which append to one Source. Both use
 * readAtlas() to cut atlas pages into named regions; bundles then look regions up by name to draw
 * a frame. Files that cannot be loaded are noted in the problem list and reading goes on with the
 * next.
 */
#include "SheetSources.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace fs = std::filesystem;
using nlohmann::json;

namespace sheet {
namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// False covers both a file that does not open and text that does not parse; any JSON type passes,
// so callers check for the fields they need.
bool readJson(const fs::path& file, json& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out = json::parse(in, nullptr, false);
  return !out.is_discarded();
}

// Cairo returns a surface object even when loading fails, with the fault in its status. That
// object has to be released as well before null is returned.
std::shared_ptr<cairo_surface_t> loadPng(const fs::path& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return wrap(s);
}

struct Region {
  std::shared_ptr<cairo_surface_t> page;
  std::shared_ptr<cairo_surface_t> surface;
  int width = 0, height = 0;
};

// Every region of the atlas description file, as sub-surfaces of its page.
std::map<std::string, Region> readAtlas(const fs::path& description, std::vector<std::string>& problems) {
  std::map<std::string, Region> regions;
  json atlas;
  if (!readJson(description, atlas) || !atlas.contains("image") || !atlas["image"].is_string()) {
    problems.push_back(description.string() + ": not an atlas description");
    return regions;
  }
  // The image name is taken relative to the folder of the description file.
  auto page = loadPng(description.parent_path() / atlas["image"].get<std::string>());
  if (!page) {
    problems.push_back(description.string() + ": page does not load");
    return regions;
  }
  for (const json& r : atlas.value("regions", json::array())) {
    Region region;
    region.page = page;
    region.width = r.value("width", 0);
    region.height = r.value("height", 0);
    // A region is a window onto the page's pixels, not a copy. Cairo keeps the page alive as long
    // as the sub-surface exists, so a region's surface can be handed on without its page.
    region.surface = wrap(cairo_surface_create_for_rectangle(page.get(), r.value("x", 0), r.value("y", 0),
                                                             region.width, region.height));
    // A name that occurs twice in one atlas keeps the last region.
    regions[r.value("name", std::string())] = region;
  }
  return regions;
}

// Works in two passes over the same sorted list: the first reads the atlases and remembers their
// page images, the second loads the loose pictures. The order matters, because a page may sort
// before the description that names it and would otherwise be listed as a picture too.
void readAssets(const fs::path& folder, const std::string& name, Source& out) {
  std::set<fs::path> pages;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  // Directory iteration has no fixed order, so the list is sorted to give the same sheet each
  // time.
  std::sort(files.begin(), files.end());
  for (const fs::path& f : files) {
    const std::string file = f.filename().string();
    if (!endsWith(file, ".atlas.json")) continue;
    json atlas;
    if (readJson(f, atlas) && atlas.contains("image") && atlas["image"].is_string()) {
      // The path is joined onto the same parent folder as the directory entries, so the lookup in
      // the second pass can compare whole paths.
      pages.insert(f.parent_path() / atlas["image"].get<std::string>());
    }
    for (auto& [regionName, region] : readAtlas(f, out.problems)) {
      out.pictures.push_back({name, regionName, region.width, region.height, region.surface});
    }
  }
  for (const fs::path& f : files) {
    if (pages.count(f)) continue;
    const std::string ext = f.extension().string();
    std::shared_ptr<cairo_surface_t> s;
    if (ext == ".png") s = loadPng(f);
    else if (ext == ".jpg" || ext == ".jpeg") s = loadJpeg(f);
    else continue;
    if (!s) {
      out.problems.push_back(f.string() + ": does not load");
      continue;
    }
    out.pictures.push_back({name, f.stem().string(), cairo_image_surface_get_width(s.get()),
                            cairo_image_surface_get_height(s.get()), s});
  }
}

// The middle frame of each timeline, drawn on the design canvas as the runtime places it.
void readBundle(const fs::path& folder, const std::string& name, Source& out) {
  json manifest;
  if (!readJson(folder / "bundle.json", manifest)) {
    out.problems.push_back((folder / "bundle.json").string() + ": missing or not JSON");
    return;
  }
  std::map<std::string, Region> regions;
  for (const json& atlasName : manifest.value("atlases", json::array())) {
    if (!atlasName.is_string()) continue;
    auto more = readAtlas(folder / (atlasName.get<std::string>() + ".atlas.json"), out.problems);
    // insert() keeps entries that already exist, so when two atlases share a region name, the one
    // listed first in the manifest wins.
    regions.insert(more.begin(), more.end());
  }
  std::vector<std::string> timelines;
  for (const json& t : manifest.value("timelines", json::array())) {
    if (t.is_string()) timelines.push_back(t.get<std::string>());
  }
  std::sort(timelines.begin(), timelines.end());
  for (const std::string& timelineName : timelines) {
    json timeline;
    if (!readJson(folder / (timelineName + ".timeline.json"), timeline)) {
      out.problems.push_back(name + "/" + timelineName + ": timeline missing or not JSON");
      continue;
    }
    const json frames = timeline.value("frames", json::array());
    const json parts = timeline.value("parts", json::array());
    if (frames.empty()) continue;
    // Of 24 frames this picks index 12, labelled 13/24; a single frame gives index 0, labelled
    // 1/1.
    const std::size_t middle = frames.size() / 2;
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 1080);
    cairo_t* cr = cairo_create(canvas);
    for (const json& row : frames[middle]) {
      // A row holds, in order, part index, x, y, x scale, y scale, rotation in degrees and alpha.
      // Rows of another shape, or whose part or region is unknown, are left out and the rest of
      // the frame is still drawn.
      if (!row.is_array() || row.size() != 7) continue;
      const std::size_t part = row[0].get<std::size_t>();
      if (part >= parts.size()) continue;
      const auto found = regions.find(parts[part].value("region", std::string()));
      if (found == regions.end()) continue;
      // Without a pivot the region's top left corner is the point that gets placed and turned.
      double px = 0, py = 0;
      if (parts[part].contains("pivot") && parts[part]["pivot"].size() == 2) {
        px = parts[part]["pivot"][0].get<double>();
        py = parts[part]["pivot"][1].get<double>();
      }
      cairo_save(cr);
      // Cairo applies the last transform to the picture first: it is scaled, then rotated, then
      // moved. Another order would shift the part or skew it.
      cairo_translate(cr, row[1].get<double>(), row[2].get<double>());
      cairo_rotate(cr, row[5].get<double>() * M_PI / 180);
      cairo_scale(cr, row[3].get<double>(), row[4].get<double>());
      // The negative offset puts the pivot on the origin, which the transforms above move to the
      // row's x and y. With pivot (10, 20) and position (100, 50), the picture's pixel (10, 20)
      // lands on (100, 50) at any angle or scale.
      cairo_set_source_surface(cr, found->second.surface.get(), -px, -py);
      cairo_paint_with_alpha(cr, std::clamp(row[6].get<double>(), 0.0, 1.0));
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    out.frames.push_back({name, timelineName + " (" + std::to_string(middle + 1) + "/" +
                                    std::to_string(frames.size()) + ")",
                          1920, 1080, wrap(canvas)});
  }
}

}  // namespace

// Takes over the caller's reference: the caller must not destroy the surface afterwards, as the
// last shared copy does so.
std::shared_ptr<cairo_surface_t> wrap(cairo_surface_t* surface) {
  return std::shared_ptr<cairo_surface_t>(surface, cairo_surface_destroy);
}

std::shared_ptr<cairo_surface_t> loadJpeg(const fs::path& file) {
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) return nullptr;
  jpeg_decompress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before the decompressor is created, since creation can
  // already report through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, in);
  jpeg_read_header(&info, TRUE);
  // Reading the header sets default output settings, so the colour space is chosen after it and
  // before decompression starts.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(info.output_width),
                                                  static_cast<int>(info.output_height));
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<unsigned char> row(info.output_width * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {row.data()};
    // The read call advances output_scanline, so the row number is saved first.
    const unsigned y = info.output_scanline;
    jpeg_read_scanlines(&info, rows, 1);
    auto* pixels = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (unsigned x = 0; x < info.output_width; ++x) {
      // Three bytes become one 32-bit pixel with red above green above blue: 255, 128, 0 gives
      // 0xFFFF8000.
      pixels[x] = 0xFF000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(in);
  // The pixels were written directly to memory, so cairo has to be told before it uses the surface
  // again.
  cairo_surface_mark_dirty(s);
  return wrap(s);
}

Source readTree(const fs::path& appDir) {
  Source out;
  const fs::path root = appDir / "androidAssets";
  if (!fs::is_directory(root)) {
    out.problems.push_back(root.string() + ": no installed asset tree");
    return out;
  }
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(root)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    // A folder may have assets, a bundle, both or neither; each is read independently.
    if (fs::is_directory(folder / "assets")) readAssets(folder / "assets", name, out);
    if (fs::is_directory(folder / "bundle")) readBundle(folder / "bundle", name, out);
  }
  return out;
}

}  // namespace sheet
