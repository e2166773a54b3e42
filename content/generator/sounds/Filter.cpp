/*
 * Builds second-order filters and runs samples through them one at a time. The factories turn a
 * frequency and q into coefficients, and process() carries two past inputs and outputs from call
 * to call, so each stream needs its own Filter.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

struct Angle {
  double cosW, alpha;
};

Angle angle(double frequency, double q, int rate) {
  // Staying below half the rate keeps sin(w) above zero, so a positive q gives a positive alpha
  // and set() never divides by zero. At 44100 the ceiling is 19845 Hz.
  const double f = std::clamp(frequency, 10.0, rate * 0.45);
  const double w = 2.0 * std::numbers::pi * f / rate;
  return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

Filter Filter::lowPass(double frequency, double q, int rate) {
  const Angle a = angle(frequency, q, rate);
  Filter f;
  f.set((1 - a.cosW) / 2, 1 - a.cosW, (1 - a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
  return f;
}

Filter Filter::highPass(double frequency, double q, int rate) {
  const Angle a = angle(frequency, q, rate);
  Filter f;
  f.set((1 + a.cosW) / 2, -(1 + a.cosW), (1 + a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
  return f;
}

Filter Filter::bandPass(double frequency, double q, int rate) {
  Filter f;
  f.setBandPass(frequency, q, rate);
  return f;
}

void Filter::setBandPass(double frequency, double q, int rate) {
  const Angle a = angle(frequency, q, rate);
  set(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

void Filter::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  m_b0 = b0 / a0;
  m_b1 = b1 / a0;
  m_b2 = b2 / a0;
  m_a1 = a1 / a0;
  m_a2 = a2 / a0;
}

float Filter::process(float x) {
  const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
  // The older slot is filled first, or both would hold x.
  m_x2 = m_x1;
  m_x1 = x;
  m_y2 = m_y1;
  m_y1 = y;
  return static_cast<float>(y);
}

}  // namespace soundgen
