/*
 * Turns a line of text into samples, by running the espeak program or, when that yields nothing
 * audible, by synthesising a babble. say() picks the pitch and pace, and runEspeak() passes text
 * and audio through two files in the work folder. Those file names are fixed, so calls that share
 * a folder must not overlap. Both kinds of result get the same level and edge fades.
 */
#include "Speaker.h"

#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <vector>

#include "Effects.h"
#include "Rng.h"

extern char** environ;

namespace voicegen {
namespace fs = std::filesystem;
using soundgen::Samples;

Speaker::Speaker(std::string espeak, fs::path workDir) : m_espeak(std::move(espeak)), m_workDir(std::move(workDir)) {}

Samples Speaker::say(const std::string& voice, const std::string& text, const std::string& speaker, bool& spoken) {
  // Each animal keeps its own pitch and pace in every language.
  const std::uint64_t h = soundgen::Rng::hash(speaker);
  // The pitch falls in 35 to 79 and the speed in 135 to 164. The shift makes the speed draw on
  // other hash bits than the lowest ones.
  const int pitch = speaker == "narrator" ? 50 : 35 + static_cast<int>(h % 45);
  const int speed = speaker == "narrator" ? 150 : 135 + static_cast<int>((h >> 8) % 30);

  Samples samples;
  spoken = !m_espeak.empty() && !text.empty() && runEspeak(voice, text, pitch, speed, samples);
  if (spoken) soundgen::trimSilence(samples, 0.01f);
  // This also catches speech that was all below the trim threshold, so spoken is corrected to
  // false.
  if (samples.empty()) {
    spoken = false;
    soundgen::Rng rng(speaker + ":" + text);
    // Length counts bytes up to 40: 10 bytes give 0.8 s, and 40 or more give 2.0 s.
    const double seconds = 0.4 + 0.04 * static_cast<double>(text.size() > 40 ? 40 : text.size());
    samples = soundgen::Effects::render(soundgen::EffectKind::Babble, rng, seconds, RATE);
  }
  soundgen::normalize(samples, 0.9f);
  soundgen::fadeEdges(samples, 0.005, 0.02, RATE);
  return samples;
}

bool Speaker::runEspeak(const std::string& voice, const std::string& text, int pitch, int speed, Samples& out) {
  // The text goes through a file, never the command line, so no line can pass as an option.
  const fs::path textFile = m_workDir / "line.txt";
  const fs::path wavFile = m_workDir / "line.wav";
  std::ofstream(textFile, std::ios::binary) << text;
  std::error_code ec;
  // A WAV left from the previous line could otherwise be taken for this one.
  fs::remove(wavFile, ec);

  std::vector<std::string> args{m_espeak, "-v", voice, "-p", std::to_string(pitch), "-s", std::to_string(speed),
                                "-w", wavFile.string(), "-f", textFile.string()};
  std::vector<char*> argv;
  // The pointers refer into args, which must not change until the spawn is done.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, m_espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  // Waiting reaps the child and ensures the WAV is finished before it is read. Death by a signal
  // counts as failure too.
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;

  SF_INFO info{};
  SNDFILE* sf = sf_open(wavFile.string().c_str(), SFM_READ, &info);
  if (!sf) return false;
  std::vector<float> interleaved(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  const sf_count_t frames = sf_readf_float(sf, interleaved.data(), info.frames);
  sf_close(sf);
  if (info.samplerate != RATE || frames <= 0) return false;  // espeak-ng always speaks at 22050 Hz
  out.assign(static_cast<std::size_t>(frames), 0.0f);
  // Only the first channel is kept.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = interleaved[i * static_cast<std::size_t>(info.channels)];
  return true;
}

}  // namespace voicegen
