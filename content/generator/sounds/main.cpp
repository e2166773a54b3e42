// soundgen: synthesises the game's base sounds into a folder of WAV files: the button click,
// the two menu loops, the intro jingle and every location sound that the animal data files
// name. Runs at build time; the same data gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Effects.h"
#include "MusicBox.h"
#include "SoundNames.h"
#include "WavEncoder.h"
#include "common/GeneratorArgs.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

const char* USAGE = "usage: soundgen --data <assets/data folder> --out <folder> [--stamp <file>]\n";

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, outDir, stamp;
  generator::GeneratorArgs args("soundgen", USAGE);
  args.value("--data", dataDir).value("--out", outDir).value("--stamp", stamp);
  if (!args.parse(argc, argv)) return args.usageError(args.error());
  if (dataDir.empty() || outDir.empty()) return args.usageError("--data and --out are required");

  std::vector<NamedSound> locationSounds;
  std::string error;
  if (!SoundNames::collect(dataDir, "locationSounds", locationSounds, error)) return args.fail(error);
  if (locationSounds.empty()) return args.fail("no location sounds in " + dataDir);

  std::vector<std::pair<std::string, std::function<Samples()>>> jobs{
      {"click", [] { Rng rng("click"); return Effects::render(EffectKind::Click, rng); }},
      {"backgroundSound", [] { return MusicBox::backgroundLoop(); }},
      {"defaultBackgroundSound", [] { return MusicBox::defaultLoop(); }},
      {"introSound", [] { return MusicBox::introJingle(); }},
  };
  for (const NamedSound& sound : locationSounds) {
    jobs.push_back({sound.name, [name = sound.name] {
                      Rng rng(name);
                      return Effects::render(Effects::kindForName(name), rng);
                    }});
  }

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) return args.fail("cannot create " + outDir + ": " + ec.message());
  std::set<std::string> written;
  for (const auto& [name, make] : jobs) {
    if (!written.insert(name + ".wav").second) continue;
    const std::vector<std::uint8_t> bytes = WavEncoder::encode(make(), RATE, error);
    if (bytes.empty()) return args.fail(name + ": " + error);
    if (!WavEncoder::writeIfChanged(fs::path(outDir) / (name + ".wav"), bytes, error)) return args.fail(error);
  }
  // A sound dropped from the data would otherwise stay in the folder the sound store loads.
  for (const auto& entry : fs::directory_iterator(outDir, ec)) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() == ".wav" && !written.count(file)) fs::remove(entry.path(), ec);
  }
  if (!stamp.empty()) std::ofstream(stamp) << written.size() << " sounds\n";
  return 0;
}
