// One timeline file of an animation bundle, parsed and checked as the bundle loader does on
// its worker; a timeline that parses is read frame by frame as a clip reads it.
#include "engine/anim/Timeline.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::SlowInputWatch watch(data, size);
  std::string error;
  const auto timeline = engine::Timeline::parse(fuzzing::asText(data, size), "fuzz", error);
  if (!timeline) return 0;
  for (int f = 1; f <= timeline->totalFrames(); ++f)
    for (const engine::PartPose& pose : timeline->frame(f))
      if (pose.part >= timeline->parts().size()) __builtin_trap();  // a row names a part the timeline lacks
  return 0;
}
