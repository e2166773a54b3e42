#include "MusicBox.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

struct Note {
  double beat;    // start, in beats
  int midi;       // pitch; 0 = rest
  float gain;
};

// A music-box tine: a few inharmonic partials, the higher ones dying faster.
Samples tine(int midi, double decay, double brightness, int rate) {
  const double hz = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
  Samples out(framesFor(decay * 6, rate));
  constexpr double partials[][2] = {{1.0, 1.0}, {2.0, 0.35}, {5.4, 0.12}};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double attack = std::min(1.0, t / 0.002);
    double v = 0;
    for (const auto& p : partials) {
      const double amp = p[0] == 1.0 ? p[1] : p[1] * brightness;
      v += amp * std::sin(2.0 * std::numbers::pi * hz * p[0] * t) * std::exp(-t * p[0] / decay);
    }
    out[i] = static_cast<float>(v * attack);
  }
  fadeEdges(out, 0, 0.05, rate);  // the tail ends at zero, not with a step
  return out;
}

// Melody and bass as notes on beats. The melody is one string of eighth notes per bar.
std::vector<Note> notesFrom(const std::vector<std::vector<int>>& bars, double beatsPerBar, double step,
                            const std::vector<std::vector<int>>& bassPerBar, double bassStep, float melodyGain,
                            float bassGain) {
  std::vector<Note> notes;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const double start = bar * beatsPerBar;
    for (std::size_t i = 0; i < bars[bar].size(); ++i) {
      if (bars[bar][i]) notes.push_back({start + i * step, bars[bar][i], melodyGain});
    }
    for (std::size_t i = 0; i < bassPerBar[bar].size(); ++i) {
      if (bassPerBar[bar][i]) notes.push_back({start + i * bassStep, bassPerBar[bar][i], bassGain});
    }
  }
  return notes;
}

Samples renderLoop(const std::vector<Note>& notes, double beats, double bpm, double decay, double brightness, float peak,
                   int rate) {
  const double secondsPerBeat = 60.0 / bpm;
  Samples loop(framesFor(beats * secondsPerBeat, rate), 0.0f);
  for (const Note& n : notes) {
    mixIntoLoop(loop, tine(n.midi, decay, brightness, rate), framesFor(n.beat * secondsPerBeat, rate), n.gain);
  }
  normalize(loop, peak);
  return loop;
}

}  // namespace

Samples MusicBox::backgroundLoop(int rate) {
  // C G Am F C G F C, two seconds a bar at 120 beats a minute: 16 s.
  const std::vector<std::vector<int>> melody{
      {76, 76, 79, 0, 77, 76, 74, 0}, {74, 74, 77, 0, 76, 74, 72, 0}, {72, 76, 81, 0, 79, 77, 76, 0},
      {77, 0, 81, 79, 77, 76, 74, 0}, {76, 79, 84, 0, 83, 81, 79, 0}, {79, 77, 76, 74, 76, 0, 74, 0},
      {72, 74, 76, 77, 79, 0, 81, 79}, {76, 0, 72, 0, 79, 0, 72, 0}};
  const std::vector<std::vector<int>> bass{{48, 55, 52, 55}, {43, 50, 47, 50}, {45, 52, 48, 52}, {41, 48, 45, 48},
                                           {48, 55, 52, 55}, {43, 50, 47, 50}, {41, 48, 45, 48}, {48, 55, 52, 55}};
  return renderLoop(notesFrom(melody, 4, 0.5, bass, 1.0, 1.0f, 0.45f), 32, 120, 0.45, 1.0, 0.7f, rate);
}

Samples MusicBox::defaultLoop(int rate) {
  // A lullaby in three at 90 beats a minute, C Am F G C G: six bars of two seconds.
  const std::vector<std::vector<int>> melody{{72, 0, 76, 0, 79, 0}, {81, 0, 79, 0, 76, 0}, {77, 0, 76, 0, 74, 72},
                                             {74, 0, 0, 0, 71, 0},  {72, 0, 79, 0, 76, 0}, {74, 0, 71, 0, 67, 0}};
  const std::vector<std::vector<int>> bass{{48, 55, 55}, {45, 52, 52}, {41, 48, 48}, {43, 50, 50}, {48, 55, 55},
                                           {43, 50, 50}};
  return renderLoop(notesFrom(melody, 3, 0.5, bass, 1.0, 0.9f, 0.35f), 18, 90, 0.7, 0.4, 0.5f, rate);
}

Samples MusicBox::introJingle(int rate) {
  // A rising run, a bouncy phrase and a final chord that rings out, at 132 beats a minute.
  const std::vector<Note> notes{
      {0.0, 60, 0.8f},  {0.25, 64, 0.8f}, {0.5, 67, 0.8f},  {0.75, 72, 0.9f}, {1.0, 76, 1.0f},  {2.0, 79, 1.0f},
      {2.5, 77, 0.9f},  {3.0, 76, 0.9f},  {3.5, 74, 0.9f},  {4.0, 76, 1.0f},  {4.5, 72, 0.9f},  {5.0, 74, 0.9f},
      {5.5, 71, 0.8f},  {6.0, 72, 1.0f},  {6.0, 76, 0.7f},  {6.0, 79, 0.7f},  {6.0, 84, 0.8f},  {6.0, 48, 0.6f},
      {2.0, 48, 0.4f},  {3.0, 55, 0.4f},  {4.0, 45, 0.4f},  {5.0, 43, 0.4f},  {7.0, 88, 0.4f},  {7.5, 91, 0.3f}};
  const double secondsPerBeat = 60.0 / 132.0;
  Samples out;
  for (const Note& n : notes) {
    mixInto(out, tine(n.midi, 0.6, 1.0, rate), framesFor(n.beat * secondsPerBeat, rate), n.gain);
  }
  normalize(out, 0.75f);
  fadeEdges(out, 0, 0.3, rate);
  return out;
}

}  // namespace soundgen
