#pragma once
// The piece of the choice background that an awake loop lays under its animal: the map drawn
// by the background's own code on the background's own canvas, but without that animal's
// sleeper, kept opaque over every pixel the sleeper touches plus a margin and clear elsewhere.
// At its place it hides the sleeper completely and changes no other pixel of the background.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bundlegen {

struct ChoicePatch {
  static constexpr int kMargin = 3;  // pixels beyond the sleeper, so scaled drawing never lets it bleed

  int x = 0, y = 0;  // the top-left corner in design pixels
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // row after row, cairo's premultiplied ARGB: opaque or clear

  bool empty() const { return pixels.empty(); }
  // Paints the patch with its top-left corner at the context's origin.
  void paint(cairo_t* cr) const;
};

// The patch of a choice data name; empty when the map has no sleeper of that name.
ChoicePatch choicePatch(const std::string& animal);

}  // namespace bundlegen
