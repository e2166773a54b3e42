/*
 * Judges candidate voice sounds by name and by content, and bundles both checks with the size
 * limits for the archive unpacker. Both refusal methods return the reason as text, or nullopt for
 * an accepted file.
 */
#include "game/tools/VoiceSoundRules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/audio/WavHeader.h"
#include "game/configs/GameConfig.h"

namespace game {

std::optional<std::string> VoiceSoundRules::nameRefusal(const std::string& name) {
  constexpr std::string_view EXTENSION = ".wav";
  std::string lower = name;
  // Going through unsigned char matters: std::tolower is undefined for negative char values, which
  // non-ASCII name bytes can be.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // "Hi.WAV" passes, while a bare ".wav" has no stem and is refused.
  if (lower.size() > EXTENSION.size() && lower.ends_with(EXTENSION)) return std::nullopt;
  return "is no \".wav\" sound name";
}

std::optional<std::string> VoiceSoundRules::soundRefusal(std::span<const std::uint8_t> bytes) {
  std::string error;
  const std::optional<engine::WavHeader> header = engine::WavHeader::read(bytes, error);
  if (!header) return "is no WAV sound: " + error;
  // Exactly 15 s still passes; 16.04 s yields "lasts 16.0 s, more than a voice prompt's 15 s".
  if (header->seconds() <= MAX_SOUND_SECONDS) return std::nullopt;
  char reason[96];
  std::snprintf(reason, sizeof reason, "lasts %.1f s, more than a voice prompt's %.0f s", header->seconds(),
                MAX_SOUND_SECONDS);
  return reason;
}

engine::UnpackLimits VoiceSoundRules::unpackLimits(std::uint64_t maxArchiveBytes) {
  engine::UnpackLimits limits;
  limits.expectedFiles = GameConfig::VOICE_SOUNDS_AMOUNTS;
  limits.maxArchiveBytes = maxArchiveBytes;
  limits.maxTotalBytes = MAX_SET_BYTES;
  return limits;
}

engine::EntryRules VoiceSoundRules::entryRules() {
  return {nameRefusal, [](const std::string&, std::span<const std::uint8_t> bytes) { return soundRefusal(bytes); }};
}

}  // namespace game
