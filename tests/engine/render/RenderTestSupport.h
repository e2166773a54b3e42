#pragma once
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"
// Small helpers for render tests: reading one pixel of a frame, comparing two pictures, and
// capturing traces.
#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/render/Renderer.h"

namespace engine::testing {

// 0xRRGGBB of the pixel at (x, y) of the renderer's current frame.
inline std::uint32_t pixelAt(const Renderer& renderer, int x, int y) {
  SDL_Surface* frame = renderer.readPixels();
  if (!frame) return 0xDEADBEEF;
  const auto* row = static_cast<const std::uint8_t*>(frame->pixels) + y * frame->pitch;
  const std::uint8_t* p = row + x * 4;  // RGBA32: bytes R, G, B, A
  const std::uint32_t rgb = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
  SDL_FreeSurface(frame);
  return rgb;
}

// Each channel within tolerance (blending rounds differently per backend).
inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 3) {
  for (int shift : {16, 8, 0}) {
    const int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
    if (ca - cb > tolerance || cb - ca > tolerance) return false;
  }
  return true;
}

// The first pixel where two RGBA32 pictures differ, as "x, y"; their sizes when those differ;
// empty when they are the same.
inline std::string firstDifference(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h)
    return "sizes " + std::to_string(a.w) + "x" + std::to_string(a.h) + " and " + std::to_string(b.w) + "x" +
           std::to_string(b.h);
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const std::uint8_t*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const std::uint8_t*>(b.pixels) + y * b.pitch;
    if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) == 0) continue;
    for (int x = 0; x < a.w; ++x)
      if (std::memcmp(rowA + x * 4, rowB + x * 4, 4) != 0) return std::to_string(x) + ", " + std::to_string(y);
  }
  return {};
}

inline std::string hex(std::uint32_t rgb) {
  char text[16];
  SDL_snprintf(text, sizeof text, "0x%06X", rgb);
  return text;
}

using TraceCapture = pellowin::testing::TraceCapture;

}  // namespace engine::testing
