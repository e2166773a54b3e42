/*
 * Hashes a text into a 64-bit state, then steps and scrambles that state for each draw, relying on
 * unsigned wrap-around.
 */
#include "Rng.h"

namespace soundgen {

Rng::Rng(std::string_view seedText) : m_state(hash(seedText)) {}

std::uint64_t Rng::hash(std::string_view text) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t Rng::next() {
  std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The top 53 bits, scaled by 2^-53, fit a double exactly, so 1.0 is never reached.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

int Rng::below(int count) { return count <= 0 ? 0 : static_cast<int>(uniform() * count); }

}  // namespace soundgen
