#pragma once
// Design-to-screen placement. Positions in data and code are given on the 1920 x 1080 design
// canvas, which is scaled to cover the screen and centred on it: a design point (x, y) shows at
// (x / scale + marginLeft, y / scale + marginTop). Every screen places through these, so the
// sum is written once.
#include "engine/core/Geometry.h"
#include "game/GameGlobs.h"

namespace game {

// The screen point of a design point.
inline engine::Point design(double x, double y) {
  const double scale = GameGlobs::scale();
  return {static_cast<float>(x / scale + GameGlobs::marginLeft()), static_cast<float>(y / scale + GameGlobs::marginTop())};
}

// A design length on the screen (sizes, offsets; no margin).
inline float designLength(double length) { return static_cast<float>(length / GameGlobs::scale()); }

// The centre of the screen, which is design point (960, 540).
inline engine::Point screenCentre() {
  return {static_cast<float>(GameGlobs::containerWidth() / 2), static_cast<float>(GameGlobs::containerHeight() / 2)};
}

}  // namespace game
