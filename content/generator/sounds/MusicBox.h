#pragma once
// The menu music and the intro jingle: tunes played on a synthesised music box. A loop is
// rendered circularly (the ringing of its last notes wraps round onto its first bars), so
// the last sample leads into the first exactly as any sample leads into the next.
#include "Samples.h"

namespace soundgen {

class MusicBox {
 public:
  // "backgroundSound": the bright menu tune, 16 s.
  static Samples backgroundLoop(int rate = RATE);
  // "defaultBackgroundSound": a softer, slower lullaby in three, 12 s.
  static Samples defaultLoop(int rate = RATE);
  // "introSound": a short cheerful fanfare that rings out, about 7 s.
  static Samples introJingle(int rate = RATE);
};

}  // namespace soundgen
