// What counts as a voice sound, at the edges of its rules: the name, the header, the length.
#include "game/tools/VoiceSoundRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/engine/audio/AudioTestSupport.h"

using engine::test::silentWav;
using game::VoiceSoundRules;

// A refusal that holds a value means the name is rejected. Letter case does not matter, ".wav"
// lacks a base name, and in "well_done.wav.txt" the last extension decides.
TEST(VoiceSoundRules, ANameIsAVoiceSoundsOnlyWithABaseNameAndTheWavExtension) {
  for (const char* name : {"well_done.wav", "CAT_EAT.WAV", "a.Wav"})
    EXPECT_FALSE(VoiceSoundRules::nameRefusal(name)) << name;
  for (const char* name : {"readme.txt", "well_done.png", "well_done.ogg", ".wav", "wav", "well_done.wav.txt", ""})
    EXPECT_TRUE(VoiceSoundRules::nameRefusal(name)) << name;
}

TEST(VoiceSoundRules, ASoundIsTakenUpToTheLimitOfAPromptsLength) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    bool taken;
  };
  const double limit = 15.0;  // seconds
  // At 8000 samples a second the limit is 120000 samples and is still taken; 0.01 s more adds 80
  // samples and is refused. The zero bytes carry no WAV header, so they are refused too.
  const Case cases[] = {
      {"a short prompt", silentWav(1.5, 22050), true},
      {"just at the limit", silentWav(limit, 8000), true},
      {"just past the limit", silentWav(limit + 0.01, 8000), false},
      {"ten minutes", silentWav(600, 8000), false},
      {"no WAV", std::vector<std::uint8_t>(4096, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<std::string> refusal = VoiceSoundRules::soundRefusal(c.bytes);
    // An empty refusal means the sound is taken; otherwise its text is printed when the check
    // fails.
    EXPECT_EQ(!refusal, c.taken) << refusal.value_or("");
  }
}
