#pragma once
// Reads back what artgen installed: every texture name of each "<folder>/assets" with its
// pixel size, from loose PNG and JPEG files and from texture atlas descriptions.
#include <filesystem>
#include <map>
#include <string>

namespace arttest {

struct Size {
  int width = 0;
  int height = 0;
};

using Folder = std::map<std::string, Size>;  // texture name -> size
using Tree = std::map<std::string, Folder>;  // folder ("base", "cat", ...) -> its textures

// root is the "androidAssets" folder. Atlas pages are not textures; their regions are.
Tree readTree(const std::filesystem::path& root);

// The size in a PNG's header or a JPEG's frame header; {0, 0} when unreadable.
Size pngSize(const std::filesystem::path& file);
Size jpegSize(const std::filesystem::path& file);

}  // namespace arttest
