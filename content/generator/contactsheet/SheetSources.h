#pragma once
// What the contact sheet shows, read back from the installed tree: every picture (loose PNG or
// JPEG files and the regions of texture atlases) and one middle frame of every timeline of
// every animation bundle, drawn from the bundle's atlas regions.
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sheet {

struct Thumb {
  std::string folder;  // "base", "cat", ...
  std::string name;    // texture name, or "<timeline> (frame n/N)"
  int width = 0, height = 0;
  std::shared_ptr<cairo_surface_t> surface;  // the picture itself (a sub-surface for a region)
};

struct Source {
  std::vector<Thumb> pictures;  // sorted by folder, then name
  std::vector<Thumb> frames;    // rendered bundle frames, 1920 × 1080 design canvas
  std::vector<std::string> problems;
};

// Reads appDir/androidAssets/*/assets and appDir/androidAssets/*/bundle. Missing folders or
// bundles are not an error; unreadable files are listed in problems.
Source readTree(const std::filesystem::path& appDir);

std::shared_ptr<cairo_surface_t> wrap(cairo_surface_t* surface);
std::shared_ptr<cairo_surface_t> loadJpeg(const std::filesystem::path& file);

}  // namespace sheet
