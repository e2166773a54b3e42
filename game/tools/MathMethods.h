#pragma once
// Point-in-polygon and random chances. Every random choice of the app goes through
// RandomSource, which tests replace.
#include <functional>
#include <vector>

#include "engine/core/Geometry.h"

namespace game {

class RandomSource {
 public:
  // A uniform real in [0, 1).
  static double next();
  // Replaces the source (an empty function restores the default generator).
  static void set(std::function<double()> source);
  static void reset() { set({}); }
};

class MathMethods {
 public:
  // Even-odd test behind a bounding-box check; fewer than three vertices is never inside.
  static bool isPointInPolygon(engine::Point p, const std::vector<engine::Point>& polygon);
  // True (percents + 1) times in 100.
  static bool isRandomChanceByPercents(int percents);
  // The whole part of a uniform random number times the number of choices.
  static int randomIndex(int count);
  // One of the choices, each as likely; the list must not be empty.
  template <class T>
  static const T& randomChoice(const std::vector<T>& choices) {
    return choices[static_cast<std::size_t>(randomIndex(static_cast<int>(choices.size())))];
  }
};

}  // namespace game
