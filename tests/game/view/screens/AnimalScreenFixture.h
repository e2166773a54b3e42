#pragma once
// The real game, headless on a manual clock, taken to one animal's game screen through the
// transition overlay, with every sound request heard: what was played and faded, by name and at
// which time. The mixer runs on a backend pulled by hand, so a sound stays registered as playing
// until the test lets time pass in the audio (endSounds). A few voice sounds can be loaded into
// the voice store, as a downloaded voice set would be.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/NullAudioBackend.h"
#include "game/view/screens/AnimalGameScreen.h"
#include "tests/game/GameLaunch.h"

namespace game::support {

struct HeardSound {
  std::uint64_t ms;  // the game's clock when asked for
  bool isFade;
  std::string name;
};

class AnimalScreenFixture : public ::testing::Test {
 protected:
  // A small window keeps the software renderer quick; 4:3 crops the design canvas on both sides.
  static constexpr int WIDTH = 320;
  static constexpr int HEIGHT = 240;

  void SetUp() override;
  void TearDown() override;

  // Writes short tones under these names into the voice store and loads them.
  void loadVoices(const std::vector<std::string>& soundNames, double seconds = 0.2);
  // Lets `seconds` of audio pass: every sound shorter than that ends and leaves the registry.
  void endSounds(double seconds = 5);

  // Leaves the main menu for the animal's game screen through the overlay and runs until the
  // overlay is gone and the location has started its first step. The sounds of an earlier
  // visit have ended by then.
  AnimalGameScreen* open(const std::string& animal);
  AnimalGameScreen* screen() const { return m_screen; }
  AnimalLocation* location() const;
  // A real tap at the centre of the index-th zone of that type of the shown animal's data.
  void tapZone(const std::string& type, int index = 0);
  // A real tap on the back button.
  void tapBack();
  // Taps the back button and runs until the choice screen has taken over and the overlay is gone.
  bool leave();
  // Taps the wake zone and runs until the animal's idle starts.
  bool wakeUp();
  // Runs until the location's state is `key` (false after the cap).
  bool runUntilState(const std::string& key, int maxFrames = 1500);
  std::uint64_t now();

  // The names played (or faded) since a time, in order.
  std::vector<std::string> playedSince(std::uint64_t ms) const;
  std::vector<std::string> fadedSince(std::uint64_t ms) const;
  // When that sound was first asked to play at or after a time; -1 when it was not.
  std::int64_t playedAt(const std::string& name, std::uint64_t sinceMs = 0) const;
  int timesPlayed(const std::string& name) const;
  // The sounds of the animal's own maps and the compliments played since a time: what only its
  // game screen plays (the choice of animals that follows has music of its own).
  std::vector<std::string> animalSoundsSince(const std::string& animal, std::uint64_t ms) const;

  GameLaunch game;
  std::vector<HeardSound> heard;
  // The drawing area SetUp launches the game at.
  int launchWidth = WIDTH;
  int launchHeight = HEIGHT;

 private:
  AnimalGameScreen* m_screen = nullptr;
  engine::NullAudioBackend* m_backend = nullptr;
};

}  // namespace game::support
