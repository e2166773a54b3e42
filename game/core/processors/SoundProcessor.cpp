/*
 * Plays sounds by name on one mixer, with the mixer, store, fades and observer held in one shared
 * state. A play looks its name up in the store, starts a channel and, only while freezing is
 * enabled, hands that channel to SoundFreezer. Queries, stops and fades by name search that
 * registry, so they do not find a sound started while freezing was off. Replacing the mixer and
 * resetting both let go of the old channels first.
 */
#include "game/core/processors/SoundProcessor.h"

#include "engine/audio/SoundTween.h"
#include "engine/core/Trace.h"
#include "game/core/controllers/SoundFreezer.h"

namespace game {
namespace {
struct State {
  std::unique_ptr<engine::Mixer> mixer;
  engine::AssetStorePtr store;
  engine::SoundTween tween;
  bool isFreezable = false;
  SoundProcessor::Observer observer;
};
State& state() {
  static State s;
  return s;
}

// Drops everything that holds channels of the present mixer, silencing it while it lives.
void dropChannels() {
  auto& s = state();
  s.tween.stopAll();
  if (s.mixer) s.mixer->stopAll();
  SoundFreezer::reset();
}
}  // namespace

void SoundProcessor::setMixer(std::unique_ptr<engine::Mixer> mixer) {
  // Has to come before the assignment, which destroys the old mixer while fades and registry
  // entries would still refer to its channels.
  dropChannels();
  state().mixer = std::move(mixer);
}

engine::Mixer* SoundProcessor::mixer() { return state().mixer.get(); }

void SoundProcessor::init(engine::AssetStorePtr soundsAssets) {
  if (!soundsAssets) engine::trace("[ SoundProcessor ] : init without a sound store: no sound will play");
  state().store = std::move(soundsAssets);
}

// Affects later plays only: sounds already registered stay registered when the flag is cleared.
void SoundProcessor::setIsFreezable(bool isFreezable) { state().isFreezable = isFreezable; }
bool SoundProcessor::isFreezable() { return state().isFreezable; }

void SoundProcessor::playSound(const std::string& soundName, bool isLoop, float volume) {
  auto& s = state();
  if (s.observer.onPlay) s.observer.onPlay(soundName);
  if (soundName.empty() || !s.store || !s.mixer) return;
  engine::SoundPtr sound = s.store->getSound(soundName);
  if (!sound) return;  // not loaded (yet), such as a voice while no voice set is there
  const int loop = isLoop ? engine::Mixer::LOOP_FOREVER : 0;
  auto channel = s.mixer->play(sound, 0, loop, volume);
  if (!channel) return;  // the mixer traced why
  if (s.isFreezable) SoundFreezer::addChannel(*channel, std::move(sound), loop, soundName);
}

bool SoundProcessor::isSound(const std::string& soundName) {
  auto& s = state();
  return !soundName.empty() && s.store && s.store->getSound(soundName) != nullptr;
}

bool SoundProcessor::isSoundPlaying(const std::string& soundName) {
  return SoundFreezer::getBaseChannelByName(soundName).has_value();
}

void SoundProcessor::stopSound(const std::string& soundName) {
  if (auto base = SoundFreezer::getBaseChannelByName(soundName)) SoundFreezer::removeChannel(*base);
}

void SoundProcessor::stopSoundByFade(const std::string& soundName, double fadeTime) {
  if (state().observer.onFade) state().observer.onFade(soundName);
  // The sounding channel: after a resume that is the new one, not the one first played.
  if (auto channel = SoundFreezer::getChannelByName(soundName)) state().tween.fadeOut(*channel, fadeTime);
}

void SoundProcessor::freeze() {
  auto& s = state();
  // Comes first because positions and volumes have to be read while the channels still exist. A
  // sound caught halfway through a fade from 1 is therefore stored at about 0.5 and resumes at
  // that volume.
  SoundFreezer::freezeAll();
  s.tween.stopAll();  // a fade under way is not taken up again
  if (s.mixer) s.mixer->stopAll();
}

void SoundProcessor::unFreeze() {
  if (auto* m = state().mixer.get()) SoundFreezer::unFreezeAll(*m);
}

void SoundProcessor::setObserver(Observer observer) { state().observer = std::move(observer); }

void SoundProcessor::advance(double seconds) { state().tween.advanceTime(seconds); }

bool SoundProcessor::isFading() { return state().tween.size() > 0; }

void SoundProcessor::reset() {
  // Needs the mixer still in place, since it stops the channels through it.
  dropChannels();
  auto& s = state();
  s.mixer.reset();
  s.store.reset();
  s.isFreezable = false;
  s.observer = {};
}

}  // namespace game
