#pragma once
// The short sound effects of the animal scenes, one synthesiser per kind of action. Each
// call draws its variations (pitch, count, length) from the given random source, so two
// names of the same kind sound related but not the same.
#include <string_view>

#include "Rng.h"
#include "Samples.h"

namespace soundgen {

enum class EffectKind {
  Crunch,   // eating: bursts of bitten noise
  Splash,   // drinking, water, bubbles
  Snore,    // sleeping: two slow breaths
  Mumble,   // a sleeper disturbed: a short low grumble
  Yawn,     // waking up: a gliding vowel and a bright ding
  Chirp,    // idling: a few bird-like chirps
  Boing,    // a tap: a springy wobbling tone
  Whoosh,   // running, flying, walking away: swept noise
  Brush,    // care: brush and towel strokes
  Snip,     // scissors
  Appear,   // someone comes in: a rising magic arpeggio
  Bounce,   // ball, wheel, horseshoe: bounces getting quicker
  TickTock, // the clock
  Sparkle,  // any other play: a few bell notes
  Click,    // the buttons' click
  Babble,   // a spoken line without a voice: syllable-like tones
};

class Effects {
 public:
  // `length` is a hint in seconds where a kind has a natural length (the babble's words); 0
  // lets the kind choose.
  static Samples render(EffectKind kind, Rng& rng, double length = 0, int rate = RATE);
  // The kind a location sound's name asks for, from the words in it.
  static EffectKind kindForName(std::string_view soundName);
  static std::string_view name(EffectKind kind);
};

}  // namespace soundgen
