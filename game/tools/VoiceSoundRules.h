#pragma once
// What the files of a voice folder must be, and so the entries of a voice archive: exactly
// VOICE_SOUNDS_AMOUNTS WAV sounds, known as such by their ".wav" name and by their header,
// each at most MAX_SOUND_SECONDS long and all together at most MAX_SET_BYTES. An archive with
// any other entry is refused whole, so that the old folder stays; a folder that holds any
// other entry counts as incomplete.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/zip/ArchiveUnpacker.h"

namespace game {

class VoiceSoundRules {
 public:
  // A prompt lasts a few seconds (the generated ones at most 2.6 s); a ten-minute file is none.
  static constexpr double MAX_SOUND_SECONDS = 15.0;
  // A set takes a few MiB to a few tens of MiB (the generated ones at most 5 MiB unpacked).
  static constexpr std::uint64_t MAX_SET_BYTES = 64ull << 20;

  // Why that file name is no voice sound's, or nothing.
  static std::optional<std::string> nameRefusal(const std::string& name);
  // Why those bytes are no voice sound, or nothing. Reads the header only.
  static std::optional<std::string> soundRefusal(std::span<const std::uint8_t> bytes);

  // The unpacker's limits and entry rules for a voice archive of at most maxArchiveBytes.
  static engine::UnpackLimits unpackLimits(std::uint64_t maxArchiveBytes);
  static engine::EntryRules entryRules();
};

}  // namespace game
