#pragma once
// Speaks a line through espeak-ng, or, where it cannot, babbles a tone melody of about the
// same length, so that an archive is always complete.
#include <filesystem>
#include <string>

#include "Samples.h"

namespace voicegen {

class Speaker {
 public:
  static constexpr int RATE = 22050;  // espeak-ng's own rate; speech needs no more

  // `espeak` empty: tones only. `workDir` holds the temporary text and sound files.
  Speaker(std::string espeak, std::filesystem::path workDir);

  // The line in `voice` (an espeak-ng voice name), pitched and paced for `speaker`.
  // Never empty. `spoken` tells whether espeak-ng spoke it.
  soundgen::Samples say(const std::string& voice, const std::string& text, const std::string& speaker, bool& spoken);

 private:
  bool runEspeak(const std::string& voice, const std::string& text, int pitch, int speed, soundgen::Samples& out);

  std::string m_espeak;
  std::filesystem::path m_workDir;
};

}  // namespace voicegen
