#pragma once
// The app's sounds by name: played once or looped, asked whether they exist or are
// playing, stopped at once or faded out. Names are looked up in the sound store, which also
// searches its nested voice store. While isFreezable is set, every sound started is
// registered with SoundFreezer, so freeze() can silence the whole soundscape when the app
// goes into the background and unFreeze() can resume it from the same positions.
//
// Wiring: the app gives the service its mixer at start-up (setMixer(Mixer::open())), calls
// advance() once per runtime frame so fades move on their own clock, freeze() on
// deactivation after stopping the engine and unFreeze() on activation after starting it,
// and reset() before shutting SDL down.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"

namespace game {

class SoundProcessor {
 public:
  static constexpr double DEFAULT_FADE_TIME = 0.5;  // seconds

  // The mixer every sound plays on. Replacing it drops the registry and the fades first,
  // since their channels belong to the old mixer. Without one, nothing plays.
  static void setMixer(std::unique_ptr<engine::Mixer> mixer);
  static engine::Mixer* mixer();
  // Keeps the sound store (its base sounds and the nested "voiceAssets").
  static void init(engine::AssetStorePtr soundsAssets);

  static void setIsFreezable(bool isFreezable);
  static bool isFreezable();

  // Plays from the start, endlessly looped or once. An unknown or empty name, a sound the
  // mixer cannot start: nothing plays and nothing is registered.
  static void playSound(const std::string& soundName, bool isLoop = false, float volume = 1);
  static bool isSound(const std::string& soundName);
  // Whether a sound of that name is registered: from playSound until it ends by itself or is
  // stopped; a faded sound counts until it ends.
  static bool isSoundPlaying(const std::string& soundName);
  // The oldest sound of that name: stopped and unregistered.
  static void stopSound(const std::string& soundName);
  // The oldest sound of that name: its volume goes linearly to 0 over fadeTime seconds; it
  // runs on silently and stays registered until it ends by itself.
  static void stopSoundByFade(const std::string& soundName, double fadeTime = DEFAULT_FADE_TIME);

  // Stores every registered sound's position and volume, ends every fade, and silences the
  // mixer, unregistered sounds included.
  static void freeze();
  // Resumes every frozen sound from its whole millisecond at its stored volume; a looped
  // sound plays the rest of its interrupted pass and then loops from its beginning.
  static void unFreeze();

  // One runtime frame: moves the fades on.
  static void advance(double seconds);
  // A fade is under way: advance() has work on every frame.
  static bool isFading();

  // Tests: told of every play and fade asked for, by name, before it is carried out (whether
  // or not such a sound is loaded).
  struct Observer {
    std::function<void(const std::string& soundName)> onPlay;
    std::function<void(const std::string& soundName)> onFade;
  };
  static void setObserver(Observer observer);

  // Tests and shutdown: no observer, no registry, no fades, no store, no mixer, not freezable.
  static void reset();
};

}  // namespace game
