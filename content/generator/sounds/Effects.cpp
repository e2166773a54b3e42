/*
 * Synthesises short sound effects from sine tones, sawtooth buzzes and filtered noise. A sound
 * name is mapped to an effect kind, and render() runs that kind's recipe, then levels the result
 * and fades its edges, so the recipes need not agree on loudness. Their random choices come from
 * the caller's Rng in sequence, so adding or dropping one draw changes those after it. Times are
 * in seconds and become sample counts through the rate.
 */
#include "Effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "Filter.h"

namespace soundgen {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

// A sine whose frequency follows `freq(t)`, with amplitude `amp(t)`, for `seconds`.
template <typename FreqFn, typename AmpFn>
Samples tone(double seconds, int rate, FreqFn freq, AmpFn amp) {
  Samples out(framesFor(seconds, rate));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    // The phase is summed step by step, because sin(TAU * freq(t) * t) would give a wrong pitch
    // whenever freq changes. At 440 Hz and a rate of 44100 each step is about 0.063 radians.
    phase += TAU * freq(t) / rate;
    out[i] = static_cast<float>(std::sin(phase) * amp(t));
  }
  return out;
}

// Attack then exponential decay: the shape of a plucked or struck sound.
double pluck(double t, double attack, double decay) {
  // Reaches 1 at the end of the attack. decay is a time constant, not a length: one decay later
  // the level is 0.37, three decays later 0.05.
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

Samples crunch(Rng& rng, int rate) {
  Samples out;
  const int bites = 4 + rng.below(4);
  const double centre = rng.range(1500, 3200);
  std::size_t at = 0;
  for (int b = 0; b < bites; ++b) {
    // New filters for each bite give it a colour of its own and keep the ringing of the previous
    // one out.
    Filter band = Filter::bandPass(centre * rng.range(0.7, 1.4), 1.2, rate);
    Filter high = Filter::highPass(500, 0.707, rate);
    const double length = rng.range(0.04, 0.09);
    Samples bite(framesFor(length, rate));
    for (std::size_t i = 0; i < bite.size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      // Crackle: noise gated by a fast random flutter.
      const float grain = rng.uniform() < 0.35 ? rng.noise() : rng.noise() * 0.2f;
      // A decay of a third of the length brings the bite down to about 5% by its last sample, so
      // it does not stop abruptly.
      bite[i] = high.process(band.process(grain)) * static_cast<float>(pluck(t, 0.002, length / 3));
    }
    mixInto(out, bite, at, static_cast<float>(rng.range(0.6, 1.0)));
    // The smallest step, 0.11 s, is longer than the longest bite, 0.09 s, so bites stay separate.
    at += framesFor(rng.range(0.11, 0.19), rate);
  }
  return out;
}

Samples splash(Rng& rng, int rate) {
  const double seconds = rng.range(0.7, 1.0);
  Samples out(framesFor(seconds, rate));
  Filter wash = Filter::bandPass(rng.range(900, 1600), 0.8, rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] = wash.process(rng.noise()) * static_cast<float>(0.6 * pluck(t, 0.01, 0.18));
  }
  // Bubbles: short blips whose pitch rises as they close.
  const int bubbles = 5 + rng.below(6);
  for (int b = 0; b < bubbles; ++b) {
    const double f0 = rng.range(350, 900);
    const double length = rng.range(0.03, 0.07);
    // The pitch grows exponentially: from 500 Hz, a blip of 0.05 s ends at 500 * exp(0.9), about
    // 1230 Hz.
    const Samples blip = tone(length, rate, [&](double t) { return f0 * std::exp(t * 18); },
                              [&](double t) { return pluck(t, 0.003, length / 2.5); });
    // Starting within the first 80% lets every bubble finish inside the wash: even at 0.7 s, 0.14
    // s remain for a blip of at most 0.07 s.
    mixInto(out, blip, framesFor(rng.range(0.0, seconds * 0.8), rate), static_cast<float>(rng.range(0.3, 0.6)));
  }
  return out;
}

// One breath in and one out, of equal length: a low-passed sawtooth buzz with noise, then a
// quieter band of noise as the whistle.
Samples snore(Rng& rng, int rate) {
  const double breath = rng.range(1.0, 1.3);
  const double buzzHz = rng.range(70, 110);
  Samples out(framesFor(breath * 2, rate));
  Filter low = Filter::lowPass(rng.range(350, 600), 2.0, rate);
  Filter whistle = Filter::bandPass(rng.range(700, 1000), 6.0, rate);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const bool inhale = t < breath;
    // Runs from 0 to 1 in each half, so the swell is zero where the buzz hands over to the whistle
    // and the change of filter makes no jump.
    const double local = inhale ? t / breath : (t - breath) / breath;
    const double swell = std::sin(std::numbers::pi * local);
    if (inhale) {
      phase += buzzHz / rate;
      // The phase counts cycles here, not radians; its fraction is stretched to -1..1, so 0.25
      // gives -0.5.
      const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
      out[i] = low.process(static_cast<float>(saw * 0.8 + rng.noise() * 0.4)) * static_cast<float>(swell);
    } else {
      out[i] = whistle.process(rng.noise()) * static_cast<float>(0.5 * swell * swell);
    }
  }
  return out;
}

// A voice-like glide: a buzz through two vowel resonances. Yawns and grumbles use it.
Samples glide(Rng& rng, int rate, double seconds, double fromHz, double peakHz, double toHz) {
  Samples out(framesFor(seconds, rate));
  Filter formant1 = Filter::bandPass(rng.range(600, 800), 4.0, rate);
  Filter formant2 = Filter::bandPass(rng.range(1000, 1300), 5.0, rate);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / seconds / rate;  // 0..1
    // Rises to the peak over the first 40% and falls over the rest, both parts meeting at peakHz.
    // With 200, 300 and 140 Hz, t = 0.7 is halfway down, at 220 Hz.
    const double f = t < 0.4 ? fromHz + (peakHz - fromHz) * (t / 0.4) : peakHz + (toHz - peakHz) * ((t - 0.4) / 0.6);
    phase += f / rate;
    const float saw = static_cast<float>(2.0 * (phase - std::floor(phase)) - 1.0);
    const double env = std::sin(std::numbers::pi * t);
    // Both resonances filter the same buzz side by side, the upper one weaker. The half-sine
    // envelope brings both ends to silence.
    out[i] = (formant1.process(saw) + 0.6f * formant2.process(saw)) * static_cast<float>(env);
  }
  return out;
}

Samples yawn(Rng& rng, int rate) {
  const double base = rng.range(180, 260);
  Samples out = glide(rng, rate, rng.range(0.9, 1.2), base, base * 1.5, base * 0.7);
  // Levelled before the ding is mixed in, so the balance between the two does not depend on how
  // much the random filters let through.
  normalize(out, 0.7f);
  const double dingHz = rng.range(1200, 1700);
  const Samples ding = tone(0.6, rate, [&](double) { return dingHz; }, [](double t) { return pluck(t, 0.002, 0.15); });
  // The current size as offset starts the ding exactly where the yawn ends.
  mixInto(out, ding, out.size(), 0.5f);
  return out;
}

Samples mumble(Rng& rng, int rate) {
  const double base = rng.range(120, 170);
  return glide(rng, rate, rng.range(0.4, 0.6), base, base * 1.2, base * 0.8);
}

Samples chirp(Rng& rng, int rate) {
  Samples out;
  const int chirps = 2 + rng.below(3);
  const double top = rng.range(2600, 3600);
  std::size_t at = 0;
  for (int c = 0; c < chirps; ++c) {
    const double length = rng.range(0.05, 0.09);
    const double from = top * rng.range(0.95, 1.05);
    // Each chirp falls to 55% of its starting pitch, for example from 3000 to 1650 Hz.
    const Samples one = tone(length, rate, [&](double t) { return from * (1.0 - 0.45 * t / length); },
                             [&](double t) { return std::sin(std::numbers::pi * t / length); });
    mixInto(out, one, at, 0.8f);
    // The length is part of the step, so 0.04 to 0.1 s of silence follows each chirp.
    at += framesFor(length + rng.range(0.04, 0.1), rate);
  }
  return out;
}

Samples boing(Rng& rng, int rate) {
  const double f0 = rng.range(160, 320);
  const double wobble = rng.range(9, 14);
  // The pitch swings around f0 and settles as the swing dies away: for 200 Hz it is at most about
  // 60 Hz either way after 0.1 s.
  return tone(0.55, rate, [&](double t) { return f0 * (1.0 + 0.6 * std::exp(-t * 7) * std::sin(TAU * wobble * t)); },
              [](double t) { return pluck(t, 0.003, 0.16); });
}

Samples whoosh(Rng& rng, int rate) {
  const double seconds = rng.range(0.7, 1.0);
  const double low = rng.range(250, 450), high = rng.range(2200, 3500);
  Samples out(framesFor(seconds, rate));
  Filter band = Filter::bandPass(low, 3.0, rate);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / seconds / rate;
    const double sweep = std::sin(std::numbers::pi * t);
    // Retuning every 32 samples, 0.7 ms at a rate of 44100, is fine enough for a slow sweep and
    // spares the work on each sample. The squared sweep also sets the loudness, so the sound is
    // brightest when loudest: between 300 and 3000 Hz, a quarter of the way through gives 1650 Hz.
    if (i % 32 == 0) band.setBandPass(low + (high - low) * sweep * sweep, 3.0, rate);
    out[i] = band.process(rng.noise()) * static_cast<float>(sweep * sweep);
  }
  return out;
}

Samples brush(Rng& rng, int rate) {
  Samples out;
  const int strokes = 3 + rng.below(2);
  const double stroke = rng.range(0.16, 0.24);
  std::size_t at = 0;
  for (int s = 0; s < strokes; ++s) {
    Filter high = Filter::highPass(rng.range(2500, 4000), 0.707, rate);
    Samples one(framesFor(stroke, rate));
    for (std::size_t i = 0; i < one.size(); ++i) {
      const double t = static_cast<double>(i) / rate / stroke;
      one[i] = high.process(rng.noise()) * static_cast<float>(std::sin(std::numbers::pi * t));
    }
    mixInto(out, one, at, 0.8f);
    // Steps of 1.15 strokes leave a short pause: 0.03 s after a stroke of 0.2 s.
    at += framesFor(stroke * 1.15, rate);
  }
  return out;
}

Samples snip(Rng& rng, int rate) {
  Samples out;
  const double ping = rng.range(3000, 4500);
  for (int s = 0; s < 2; ++s) {
    Filter high = Filter::highPass(2000, 0.707, rate);
    // The second snip is 12% higher, so 3500 Hz is followed by 3920 Hz.
    Samples one = tone(0.12, rate, [&](double) { return ping * (s ? 1.12 : 1.0); },
                       [](double t) { return pluck(t, 0.001, 0.025); });
    // Noise on the first 300 samples, 6.8 ms at a rate of 44100, gives the ping its scrape. The
    // size test matters at low rates, where the whole tone can be shorter than that.
    for (std::size_t i = 0; i < 300 && i < one.size(); ++i) one[i] += high.process(rng.noise()) * 0.6f;
    mixInto(out, one, framesFor(s * 0.2, rate), 0.8f);
  }
  return out;
}

// A soft struck note, the voice of the arpeggios and bell sounds.
Samples bell(double hz, double decay, int rate) {
  // After five decays the level is below 1%, so the tone can end there without an audible cut.
  return tone(decay * 5, rate, [hz](double) { return hz; }, [decay](double t) { return pluck(t, 0.003, decay); });
}

Samples appear(Rng& rng, int rate) {
  Samples out;
  // Twelve semitones double the frequency; the root is 440 Hz raised by a few of them.
  const double root = 440.0 * std::pow(2.0, rng.below(5) / 12.0);
  constexpr std::array<int, 5> steps{0, 4, 7, 12, 16};
  const double gap = rng.range(0.07, 0.1);
  for (std::size_t n = 0; n < steps.size(); ++n) {
    // The steps form a major chord over more than an octave: 7 semitones above 440 Hz is about 659
    // Hz. Notes last 0.75 s but start at most 0.1 s apart, so they ring together, hence the halved
    // gain.
    mixInto(out, bell(root * std::pow(2.0, steps[n] / 12.0), 0.15, rate), framesFor(n * gap, rate), 0.5f);
  }
  return out;
}

Samples bounce(Rng& rng, int rate) {
  Samples out;
  double gap = rng.range(0.28, 0.36);
  const double f0 = rng.range(140, 220);
  double at = 0;
  for (int b = 0; b < 5; ++b) {
    // The pitch drops quickly from 1.8 * f0 towards f0, which makes the thud.
    const Samples hit = tone(0.25, rate, [&](double t) { return f0 * (1.0 + 0.8 * std::exp(-t * 30)); },
                             [](double t) { return pluck(t, 0.002, 0.05); });
    mixInto(out, hit, framesFor(at, rate), static_cast<float>(1.0 - b * 0.15));
    at += gap;
    // Shrinking gaps make the ball settle: a first gap of 0.3 s puts the hits at 0, 0.3, 0.51,
    // 0.66 and 0.76 s, with gains falling from 1.0 to 0.4.
    gap *= 0.7;
  }
  return out;
}

Samples tickTock(Rng& rng, int rate) {
  Samples out;
  const double tick = rng.range(1800, 2400);
  for (int n = 0; n < 4; ++n) {
    // Even beats tick and odd ones sound at three quarters of the pitch, 2000 against 1500 Hz.
    const double hz = n % 2 ? tick * 0.75 : tick;
    mixInto(out, tone(0.08, rate, [hz](double) { return hz; }, [](double t) { return pluck(t, 0.001, 0.012); }),
            framesFor(n * 0.3, rate), 0.8f);
  }
  return out;
}

Samples sparkle(Rng& rng, int rate) {
  Samples out;
  constexpr std::array<int, 6> pentatonic{0, 2, 4, 7, 9, 12};
  const int notes = 4 + rng.below(3);
  for (int n = 0; n < notes; ++n) {
    // Random picks from a pentatonic scale go together in any order. The bound given to below()
    // must match the array's size.
    const double hz = 880.0 * std::pow(2.0, pentatonic[static_cast<std::size_t>(rng.below(6))] / 12.0);
    mixInto(out, bell(hz, 0.12, rate), framesFor(n * rng.range(0.08, 0.13), rate), 0.45f);
  }
  return out;
}

Samples click(int rate) {
  // Takes no Rng, so the click is the same each time for a given rate. The pitch falls from 1800
  // to 1200 Hz over its 0.03 s.
  return tone(0.03, rate, [](double t) { return 1800.0 - 20000.0 * t; }, [](double t) { return pluck(t, 0.0005, 0.005); });
}

Samples babble(Rng& rng, double length, int rate) {
  // One syllable of about a fifth of a second each, pitched like a cheerful child's voice.
  const double seconds = length > 0 ? length : 1.0;
  // Rounded down to whole syllables: 0.7 s gives 3, and anything under 0.4 s gives 1.
  const int syllables = std::max(1, static_cast<int>(seconds / 0.2));
  Samples out;
  const double base = rng.range(260, 340);
  for (int s = 0; s < syllables; ++s) {
    const double from = base * rng.range(0.9, 1.25);
    // A glide of 0.17 s in each slot of 0.2 s leaves a small gap between syllables.
    mixInto(out, glide(rng, rate, 0.17, from, from * 1.15, from * 0.85), framesFor(s * 0.2, rate));
  }
  return out;
}

}  // namespace

// Only Babble uses length; the other recipes choose their own duration.
Samples Effects::render(EffectKind kind, Rng& rng, double length, int rate) {
  Samples out;
  switch (kind) {
    case EffectKind::Crunch: out = crunch(rng, rate); break;
    case EffectKind::Splash: out = splash(rng, rate); break;
    case EffectKind::Snore: out = snore(rng, rate); break;
    case EffectKind::Mumble: out = mumble(rng, rate); break;
    case EffectKind::Yawn: out = yawn(rng, rate); break;
    case EffectKind::Chirp: out = chirp(rng, rate); break;
    case EffectKind::Boing: out = boing(rng, rate); break;
    case EffectKind::Whoosh: out = whoosh(rng, rate); break;
    case EffectKind::Brush: out = brush(rng, rate); break;
    case EffectKind::Snip: out = snip(rng, rate); break;
    case EffectKind::Appear: out = appear(rng, rate); break;
    case EffectKind::Bounce: out = bounce(rng, rate); break;
    case EffectKind::TickTock: out = tickTock(rng, rate); break;
    case EffectKind::Sparkle: out = sparkle(rng, rate); break;
    case EffectKind::Click: out = click(rate); break;
    case EffectKind::Babble: out = babble(rng, length, rate); break;
  }
  normalize(out, kind == EffectKind::Click ? 0.6f : 0.8f);
  // Fading comes last, so that a recipe cut off while still sounding does not end with a click.
  fadeEdges(out, 0.002, 0.01, rate);
  return out;
}

EffectKind Effects::kindForName(std::string_view soundName) {
  auto has = [soundName](std::string_view word) { return soundName.find(word) != std::string_view::npos; };
  // First match wins: a sleeper's tap is a grumble, not a boing; a stork's flight a whoosh.
  static const auto words = std::to_array<std::pair<std::string_view, EffectKind>>({
      {"sleep_tap", EffectKind::Mumble},   {"window_tap", EffectKind::Boing},  {"sleep", EffectKind::Snore},       {"open_eyes", EffectKind::Yawn},
      {"scissors", EffectKind::Snip},      {"brush", EffectKind::Brush},       {"towel", EffectKind::Brush},
      {"clock", EffectKind::TickTock},     {"milk", EffectKind::Splash},       {"water", EffectKind::Splash},
      {"bubble", EffectKind::Splash},      {"_can", EffectKind::Splash},       {"mosquito_tap", EffectKind::Crunch},
      {"_tap", EffectKind::Boing},
      {"emerging", EffectKind::Appear},    {"open_door", EffectKind::Appear},  {"squirrel", EffectKind::Appear},
      {"beetle", EffectKind::Appear},      {"fly", EffectKind::Whoosh},        {"run", EffectKind::Whoosh},
      {"walk", EffectKind::Whoosh},        {"ball", EffectKind::Bounce},       {"wheel", EffectKind::Bounce},
      {"horse", EffectKind::Bounce},       {"wiskas", EffectKind::Crunch},     {"bone", EffectKind::Crunch},
      {"sausage", EffectKind::Crunch},     {"cheese", EffectKind::Crunch},     {"seads", EffectKind::Crunch},
      {"bean", EffectKind::Crunch},        {"nut", EffectKind::Crunch},        {"pea", EffectKind::Crunch},
      {"carrot", EffectKind::Crunch},      {"apples", EffectKind::Crunch},     {"worm", EffectKind::Crunch},
      {"cabbage", EffectKind::Crunch},     {"strawberry", EffectKind::Crunch},
      {"hayfork", EffectKind::Crunch},     {"idle", EffectKind::Chirp},        {"stork", EffectKind::Chirp},
      {"_sun", EffectKind::Sparkle},
  });
  // Words match anywhere in the name, in table order, so a longer word must stand before a shorter
  // one it contains: "mosquito_tap" is a Crunch only because it precedes "_tap". Likewise
  // "stork_fly" finds "fly" before "stork".
  for (const auto& [word, kind] : words) {
    if (has(word)) return kind;
  }
  // A name with none of the words still gets a sound instead of an error.
  return EffectKind::Sparkle;
}

std::string_view Effects::name(EffectKind kind) {
  // Indexed by the value of kind, so the order must follow the enumerators of EffectKind, and a
  // new kind needs its name here too.
  static constexpr std::array<std::string_view, 16> names{"crunch", "splash", "snore",  "mumble", "yawn",    "chirp",
                                                          "boing",  "whoosh", "brush",  "snip",   "appear",  "bounce",
                                                          "tick-tock", "sparkle", "click", "babble"};
  return names[static_cast<std::size_t>(kind)];
}

}  // namespace soundgen
