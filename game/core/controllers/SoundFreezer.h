#pragma once
// The registry of every sound the sound service started, kept so the whole soundscape can
// be frozen when the app goes into the background and resumed from the same positions when
// it comes back. An ordered list, oldest first: a look-up by name finds the oldest entry of
// that name. An entry leaves the list when it is removed or when its sound ends by itself
// (a looped sound never does). Used only by SoundProcessor.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Channel.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"

namespace game {

class SoundFreezer {
 public:
  struct Entry {
    engine::Channel baseChannel;  // what playSound started: identifies the entry for a stop
    engine::Channel channel;      // what sounds now: replaced by every resume
    engine::SoundPtr sound;       // kept to start it again
    double pausePosition = -1;    // ms, stored by a freeze; -1 while not frozen
    float volume = 1;             // a resume starts at this; taken from the channel at each freeze
    int loop = 0;                 // 0 once, Mixer::LOOP_FOREVER looped
    std::string name;
  };

  // Appends an entry for a channel that has just started, and watches it for its end.
  static void addChannel(const engine::Channel& channel, engine::SoundPtr sound, int loop = 0,
                         const std::string& soundName = "");
  // Stops both channels of the entry with that base channel and removes it; nothing when none.
  static void removeChannel(const engine::Channel& baseChannel);
  // The oldest entry of that name: its base channel, or its sounding channel.
  static std::optional<engine::Channel> getBaseChannelByName(const std::string& name);
  static std::optional<engine::Channel> getChannelByName(const std::string& name);

  // Stores every sounding channel's position and volume, then stops it, unwatched.
  static void freezeAll();
  // Starts every frozen entry again from its whole millisecond at its stored volume. A looped
  // entry resumes with an endless loop count: the mixer finishes the interrupted pass and
  // loops on from the start on the same channel, with no gap in sound or in the registry.
  // An entry the mixer cannot start again leaves the registry.
  static void unFreezeAll(engine::Mixer& mixer);

  static std::size_t size();
  // Forgets every entry without touching a channel (their mixer may be gone).
  static void reset();

 private:
  static void watch(const engine::Channel& channel);
  static void onChannelComplete(const engine::Channel& channel);
};

}  // namespace game
