#pragma once
// A biquad filter (the usual audio-cookbook forms). The effects shape noise and buzz with it:
// band-passed noise is a whoosh or a splash, low-passed noise a snore.
namespace soundgen {

class Filter {
 public:
  static Filter lowPass(double frequency, double q = 0.707, int rate = 44100);
  static Filter highPass(double frequency, double q = 0.707, int rate = 44100);
  static Filter bandPass(double frequency, double q, int rate = 44100);

  float process(float x);
  // Retunes a band-pass in place, keeping its state, for sweeps.
  void setBandPass(double frequency, double q, int rate = 44100);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
  double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

}  // namespace soundgen
