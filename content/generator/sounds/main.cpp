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

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

int fail(const std::string& message) {
  std::fprintf(stderr, "soundgen: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir, outDir, stamp;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--data") dataDir = argv[i + 1];
    else if (arg == "--out") outDir = argv[i + 1];
    else if (arg == "--stamp") stamp = argv[i + 1];
    else return fail("unknown option " + arg);
  }
  if (dataDir.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: soundgen --data <assets/data folder> --out <folder> [--stamp <file>]\n");
    return 2;
  }

  std::vector<NamedSound> locationSounds;
  std::string error;
  if (!SoundNames::collect(dataDir, "locationSounds", locationSounds, error)) return fail(error);
  if (locationSounds.empty()) return fail("no location sounds in " + dataDir);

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
  if (ec) return fail("cannot create " + outDir + ": " + ec.message());
  std::set<std::string> written;
  for (const auto& [name, make] : jobs) {
    if (!written.insert(name + ".wav").second) continue;
    const std::vector<std::uint8_t> bytes = WavEncoder::encode(make(), RATE, error);
    if (bytes.empty()) return fail(name + ": " + error);
    if (!WavEncoder::writeIfChanged(fs::path(outDir) / (name + ".wav"), bytes, error)) return fail(error);
  }
  // A sound dropped from the data would otherwise stay in the folder the sound store loads.
  for (const auto& entry : fs::directory_iterator(outDir, ec)) {
    const std::string file = entry.path().filename().string();
    if (entry.path().extension() == ".wav" && !written.count(file)) fs::remove(entry.path(), ec);
  }
  if (!stamp.empty()) std::ofstream(stamp) << written.size() << " sounds\n";
  return 0;
}
