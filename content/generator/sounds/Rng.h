#pragma once
// A small deterministic random source (splitmix64) seeded from a text, so that every sound
// is the same on every build and every machine, and two names give two different sounds.
#include <cstdint>
#include <string_view>

namespace soundgen {

class Rng {
 public:
  explicit Rng(std::string_view seedText);
  explicit Rng(std::uint64_t seed) : m_state(seed) {}

  static std::uint64_t hash(std::string_view text);  // FNV-1a, stable across platforms

  std::uint64_t next();
  double uniform();                          // [0, 1)
  double range(double low, double high);     // [low, high)
  int below(int count);                      // 0 .. count - 1
  float noise() { return static_cast<float>(uniform() * 2.0 - 1.0); }  // white noise sample

 private:
  std::uint64_t m_state;
};

}  // namespace soundgen
