// The soak driver: soak_driver [--seed N] [--touches N] [--report-every N] [--expect-every-screen]
// [--replayable] (each frame waits for the scene bundles being read, so a seed plays the same run
// again: slower in wall time; for reproducing what a seed found)
// Prints progress lines, then the screens visited and the fault traces heard. Exits 1 when
// the game did not start, an exception reached a callback boundary, or (with
// --expect-every-screen) a screen was never reached; 2 on bad arguments.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/soak/SoakDriver.h"

namespace {

bool parse(int argc, char** argv, soak::SoakOptions& options, bool& expectEveryScreen) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--expect-every-screen") {
      expectEveryScreen = true;
      continue;
    }
    if (flag == "--replayable") {
      options.waitForBundles = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    const long long value = std::strtoll(argv[++i], &end, 10);
    if (*end != '\0' || value < 0) return false;
    if (flag == "--seed") options.seed = static_cast<std::uint64_t>(value);
    else if (flag == "--touches") options.touches = static_cast<long>(value);
    else if (flag == "--report-every") options.reportEvery = static_cast<long>(value);
    else return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  soak::SoakOptions options;
  bool expectEveryScreen = false;
  if (!parse(argc, argv, options, expectEveryScreen)) {
    std::fprintf(stderr, "usage: soak_driver [--seed N] [--touches N] [--report-every N] [--expect-every-screen] [--replayable]\n");
    return 2;
  }
  std::printf("[soak] seed %llu, %ld touches\n", static_cast<unsigned long long>(options.seed), options.touches);
  soak::SoakDriver driver(options);
  const soak::SoakResult result = driver.run();
  if (!result.launched) {
    std::printf("[soak] FAILED: the game did not reach its screens\n");
    return 1;
  }

  std::printf("[soak] screens visited:\n");
  for (const std::string& key : driver.tally().keys())
    std::printf("[soak]   %-28s %ld\n", key.c_str(), driver.tally().visits(key));
  std::printf("[soak] touches %ld, frames %ld, play-throughs %ld, screens reached %d of %zu\n", result.touches,
              result.frames, result.playThroughs, driver.tally().reached(), driver.tally().keys().size());
  const auto ratio = [&](long kb) {
    return static_cast<double>(kb) / static_cast<double>(result.residentKbAtFirstPlayThrough);
  };
  if (result.residentKbAtFirstPlayThrough > 0 && result.maxResidentKbAtLaterEnds > 0)
    std::printf("[soak] VmRSS at the first play-through's end %ld kB, most at a later end %ld kB (ratio %.3f),"
                " most at any later sample %ld kB (ratio %.3f), at the end %ld kB\n",
                result.residentKbAtFirstPlayThrough, result.maxResidentKbAtLaterEnds,
                ratio(result.maxResidentKbAtLaterEnds), result.maxResidentKbAfterFirst,
                ratio(result.maxResidentKbAfterFirst), result.residentKbAtEnd);
  else
    std::printf("[soak] VmRSS at the first play-through's end %ld kB (0: none ended), no later end; at the end %ld kB\n",
                result.residentKbAtFirstPlayThrough, result.residentKbAtEnd);
  std::printf("[soak] fault traces (count, text):\n");
  for (const auto& [text, count] : driver.traces().faults()) std::printf("[soak]   %6ld  %s\n", count, text.c_str());

  int status = 0;
  if (result.exceptionTraces > 0) {
    std::printf("[soak] FAILED: %ld traces of exceptions\n", result.exceptionTraces);
    status = 1;
  }
  if (expectEveryScreen && !driver.tally().unreached().empty()) {
    std::printf("[soak] FAILED: screens never reached:");
    for (const std::string& key : driver.tally().unreached()) std::printf(" %s", key.c_str());
    std::printf("\n");
    status = 1;
  }
  return status;
}
