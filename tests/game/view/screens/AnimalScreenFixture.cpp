/*
 * Drives one animal's game screen through real frames and taps and records each sound request the
 * observer reports. SetUp launches the game and then installs the hand-pulled mixer and the
 * observer that fills `heard`; the query methods at the end filter that list by time, name and
 * kind. open() has to come before the tap and leave helpers, because it sets `m_screen`, through
 * which location(), tapZone() and tapBack() reach the shown elements. Waiting is done by running
 * frames under a cap, so a condition that is not met ends in false or null instead of hanging.
 */
#include "tests/game/view/screens/AnimalScreenFixture.h"

#include <sndfile.h>

#include <algorithm>
#include <fstream>

#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/assets/AnimalData.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Design.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/core/GameView.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

namespace game::support {

void AnimalScreenFixture::SetUp() {
  ASSERT_TRUE(game.launchToMainMenu(launchWidth, launchHeight));
  // The raw pointer is taken before ownership moves into the mixer; endSounds pulls audio through
  // it.
  auto backend = std::make_unique<engine::NullAudioBackend>(engine::Sound::DEFAULT_RATE);
  m_backend = backend.get();
  SoundProcessor::setMixer(std::make_unique<engine::Mixer>(std::move(backend)));
  // The first callback hears plays, the second fades. Both go into one list in the order of the
  // requests, stamped with the game's clock. Sounds of the launch itself came before this and are
  // not in it.
  SoundProcessor::setObserver({[this](const std::string& name) { heard.push_back({now(), false, name}); },
                               [this](const std::string& name) { heard.push_back({now(), true, name}); }});
}

void AnimalScreenFixture::TearDown() {
  game.shutDown();
}

void AnimalScreenFixture::loadVoices(const std::vector<std::string>& soundNames, double seconds) {
  const std::string folder = "testVoices";
  const auto directory = game.runtime().storageDirectory() / folder;
  std::filesystem::create_directories(directory);
  const int rate = engine::Sound::DEFAULT_RATE;
  // One mono 440 Hz tone is encoded once and written under every name, since the tests tell voices
  // apart by name and not by content.
  const auto bytes = engine::test::encode(engine::test::sine(440, seconds, rate, 0.3f), 1, rate,
                                          SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  for (const std::string& name : soundNames) {
    std::ofstream out(directory / (name + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const auto& voices = AppBuilder::voiceAssets();
  ASSERT_NE(voices, nullptr);
  bool loaded = false;
  voices->enqueue(folder);
  // Loading finishes through the callback, so frames must run before the names can be checked in
  // the registry.
  voices->loadQueue([&] { loaded = true; });
  ASSERT_TRUE(game.runUntil([&] { return loaded; }));
  for (const std::string& name : soundNames) ASSERT_TRUE(SoundProcessor::isSound(name)) << name;
}

void AnimalScreenFixture::endSounds(double seconds) {
  // The audio moves on by `seconds` while the game's clock moves by a single frame, so voices end
  // without the screen's timers coming due.
  m_backend->pull(static_cast<int>(seconds * engine::Sound::DEFAULT_RATE));
  game.frame();  // the ends reach the registry on the main thread
}

// Returns null for an unknown animal, a missing view, or an overlay or first step that does not
// come within the cap.
AnimalGameScreen* AnimalScreenFixture::open(const std::string& animal) {
  const AnimalRow* row = AnimalTable::byName(animal);
  if (!row) return nullptr;
  endSounds();  // whatever an earlier visit left sounding has ended
  // As the choice of animals leaves for a game: it hides, then asks the overlay for the game.
  const bool fromChoice = game.screenModel(GameConst::CHOICE_ANIMALS_SCREEN)->state() == ScreenState::Show;
  leaveThroughOverlay(game, fromChoice ? GameConst::CHOICE_ANIMALS_SCREEN : "mainMenuScreen", row->names.guiEvent);

  m_screen = game.view<AnimalGameScreen>(row->names.modelKey);
  if (!m_screen || !game.runUntilOverlayGone()) return nullptr;
  // The overlay can be gone before the location has a step, so an empty state is waited out; tests
  // may then read state() at once.
  if (location() && !game.runUntil([&] { return !location()->state().empty(); })) return nullptr;
  return m_screen;
}

// Null before open() and again once the screen has hidden. The location belongs to the shown
// elements, so fetch it anew rather than keep the pointer across a leave.
AnimalLocation* AnimalScreenFixture::location() const {
  return m_screen && m_screen->shown() ? m_screen->shown()->animalAnimation.get() : nullptr;
}

void AnimalScreenFixture::tapZone(const std::string& type, int index) {
  ASSERT_NE(m_screen, nullptr);
  AnimalDataPtr data = AnimalData::of(m_screen->row().names.dataName);
  ASSERT_NE(data, nullptr);
  for (const TouchZone& zone : data->touchObjects) {
    // `index` counts down on zones of the wanted type alone, because the type test short-circuits.
    // With index 1 the first match is skipped (1 > 0, leaving 0) and the second is tapped (0 > 0
    // fails).
    if (zone.type != type || index-- > 0) continue;
    game.tapDesign(zone.x + zone.width / 2, zone.y + zone.height / 2);
    return;
  }
  FAIL() << "no zone " << type;
}

void AnimalScreenFixture::tapBack() {
  ASSERT_TRUE(m_screen && m_screen->shown());
  const TexturedButton& button = *m_screen->shown()->backButton;
  game.tap({button.x(), button.y()});
}

bool AnimalScreenFixture::leave() {
  tapBack();
  // The screen must already be empty right after the tap; if it is still shown, this returns false
  // without waiting for the overlay.
  return !m_screen->shown() && game.runUntilOverlayGone();
}

bool AnimalScreenFixture::wakeUp() {
  tapZone("wake");
  return runUntilState("idle");
}

bool AnimalScreenFixture::runUntilState(const std::string& key, int maxFrames) {
  return game.runUntil([&] { return location() && location()->state() == key; }, maxFrames);
}

std::uint64_t AnimalScreenFixture::now() { return game.runtime().milliseconds(); }

std::vector<std::string> AnimalScreenFixture::playedSince(std::uint64_t ms) const {
  std::vector<std::string> names;
  for (const HeardSound& h : heard)
    if (!h.isFade && h.ms >= ms) names.push_back(h.name);
  return names;
}

std::vector<std::string> AnimalScreenFixture::fadedSince(std::uint64_t ms) const {
  std::vector<std::string> names;
  for (const HeardSound& h : heard)
    if (h.isFade && h.ms >= ms) names.push_back(h.name);
  return names;
}

std::int64_t AnimalScreenFixture::playedAt(const std::string& name, std::uint64_t sinceMs) const {
  // Requests are stored in time order, so the first match is the earliest. The result is signed so
  // that -1 cannot be mistaken for a play at 0 ms.
  for (const HeardSound& h : heard)
    if (!h.isFade && h.ms >= sinceMs && h.name == name) return static_cast<std::int64_t>(h.ms);
  return -1;
}

// Matches the sound names in the maps, not their keys. The four compliments count for any animal,
// and they are all that can match when the animal has no data. A sound played twice is listed
// twice.
std::vector<std::string> AnimalScreenFixture::animalSoundsSince(const std::string& animal, std::uint64_t ms) const {
  const AnimalDataPtr data = AnimalData::of(animal + "Data");
  std::vector<std::string> names;
  for (const std::string& name : playedSince(ms)) {
    const auto named = [&](const AnimalData::SoundMap& map) {
      return std::any_of(map.begin(), map.end(), [&](const auto& entry) { return entry.second == name; });
    };
    const bool compliment = name == "well_done" || name == "wonderful" || name == "very_good" || name == "great";
    if (compliment || (data && (named(data->locationSounds) || named(data->voiceSounds)))) names.push_back(name);
  }
  return names;
}

int AnimalScreenFixture::timesPlayed(const std::string& name) const {
  int n = 0;
  // The whole condition adds 0 or 1. It counts over everything heard so far, across several
  // visits, so a test with repeated shows expects a running total.
  for (const HeardSound& h : heard) n += !h.isFade && h.name == name;
  return n;
}

}  // namespace game::support
