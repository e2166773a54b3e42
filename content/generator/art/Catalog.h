#pragma once
// Every picture the game looks up: its asset folder, its texture name, its design size and
// how it is stored. One picture pixel is one design pixel.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace art {

enum class Storage {
  Loose,  // <name>.png
  Atlas,  // a region of the folder's atlas pages
  Jpeg,   // <name>.jpg
};

struct Picture {
  std::string folder;  // "base", "mainMenu", "cat", ... or "common"
  std::string name;    // the texture name; frames of a sequence are "<prefix>_0000", ...
  int width = 0;
  int height = 0;
  bool opaque = false;
  Storage storage = Storage::Loose;
  std::function<void(cairo_t*)> draw;  // draws on a surface of width × height
};

// The whole set, in a fixed order.
std::vector<Picture> catalog();

// The name of a sequence frame: prefix + "_" + four digits.
std::string frameName(const std::string& prefix, int frame);

// The atlas pages of a folder are <folder>_atlas<N>.png beside <folder>_atlas<N>.atlas.json.
std::string atlasBaseName(const std::string& folder);

}  // namespace art
