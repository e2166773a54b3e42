// voicegen: writes one language's voice-prompt archive, the 74 spoken files the game
// downloads for that language. Lines are spoken by espeak-ng; with --tones (or where
// espeak-ng fails) they are babbled as tones, which keeps an archive complete and quick to
// make in tests. For a local test server and for developers, not for the shipped game.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "ArchiveWriter.h"
#include "Speaker.h"
#include "VoiceCatalog.h"
#include "WavEncoder.h"
#include "common/GeneratorArgs.h"

namespace fs = std::filesystem;
using namespace voicegen;

namespace {

const char* USAGE =
    "usage: voicegen --lang <code> --data <assets/data folder> --texts <voiceTexts.json> --out <archive.zip>\n"
    "                [--tones] [--espeak <espeak-ng executable>]\n";

}  // namespace

// Checks its input in stages: arguments, then the texts file and the language, then the data
// files. The work folder is made only after these, so a failure reported before it has nothing to
// clean up.
int main(int argc, char** argv) {
  std::string lang, dataDir, textsPath, outPath, espeak = "espeak-ng";
  bool tones = false;
  generator::GeneratorArgs args("voicegen", USAGE);
  args.flag("--tones", tones)
      .value("--lang", lang)
      .value("--data", dataDir)
      .value("--texts", textsPath)
      .value("--out", outPath)
      .value("--espeak", espeak);
  if (!args.parse(argc, argv)) return args.usageError(args.error());
  if (lang.empty() || dataDir.empty() || textsPath.empty() || outPath.empty())
    return args.usageError("--lang, --data, --texts and --out are required");

  std::ifstream textsFile(textsPath);
  // With false as the last argument a syntax error yields a discarded value instead of an
  // exception. A file that could not be opened gives no input and ends at the same check.
  const nlohmann::json texts = nlohmann::json::parse(textsFile, nullptr, false);
  if (texts.is_discarded()) return args.fail(textsPath + " is not valid JSON");
  const nlohmann::json languages = texts.value("languages", nlohmann::json::object());
  // A "languages" that is no object counts as one without the language: found is then end(),
  // language becomes null, and the is_object() test below refuses both cases.
  const auto found = languages.is_object() ? languages.find(lang) : languages.end();
  const nlohmann::json language = found != languages.end() ? *found : nlohmann::json();
  if (!language.is_object()) return args.fail("no language \"" + lang + "\" in " + textsPath);
  const std::string voice = language.value("voice", "");
  const nlohmann::json lines = language.value("lines", nlohmann::json::object());

  std::vector<VoiceEntry> entries;
  std::string error;
  if (!VoiceCatalog::build(dataDir, entries, error)) return args.fail(error);

  // The process id and the language keep simultaneous runs out of each other's temporary files.
  const fs::path workDir = fs::temp_directory_path() / ("voicegen-" + std::to_string(getpid()) + "-" + lang);
  std::error_code ec;
  fs::create_directories(workDir, ec);
  if (ec) return args.fail("cannot create " + workDir.string() + ": " + ec.message());
  // || binds tighter than ?:, so either --tones or a language without a voice selects tones only.
  Speaker speaker(tones || voice.empty() ? "" : espeak, workDir);

  ArchiveWriter archive;
  int babbled = 0;
  for (const VoiceEntry& entry : entries) {
    const auto line = lines.find(entry.lineKey);
    // A missing or non-string line becomes empty text and still goes to say(), so its entry keeps
    // its file in the archive.
    const std::string text = line != lines.end() && line->is_string() ? line->get<std::string>() : "";
    bool spoken = false;
    const soundgen::Samples samples = speaker.say(voice, text, entry.speaker, spoken);
    if (!spoken) ++babbled;
    std::vector<std::uint8_t> bytes = soundgen::WavEncoder::encode(samples, Speaker::RATE, error);
    // Empty bytes mean that encoding failed. This returns before write(), so no archive is written
    // from only some of the entries.
    if (bytes.empty()) {
      fs::remove_all(workDir, ec);
      return args.fail(entry.fileName + ": " + error);
    }
    archive.add(entry.fileName, std::move(bytes));
  }
  fs::remove_all(workDir, ec);
  if (!archive.write(outPath, error)) return args.fail(error);
  if (babbled && !tones) std::fprintf(stderr, "voicegen: %s: %d of %zu lines babbled as tones\n", lang.c_str(), babbled, entries.size());
  return 0;
}
