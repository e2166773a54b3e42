#include "game/core/controllers/SoundFreezer.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {
std::vector<SoundFreezer::Entry>& registry() {
  static std::vector<SoundFreezer::Entry> list;
  return list;
}

template <class Pred>
std::vector<SoundFreezer::Entry>::iterator findEntry(Pred pred) {
  auto& list = registry();
  return std::find_if(list.begin(), list.end(), pred);
}

std::vector<SoundFreezer::Entry>::iterator findByName(const std::string& name) {
  return findEntry([&](const SoundFreezer::Entry& e) { return e.name == name; });
}
}  // namespace

void SoundFreezer::watch(const engine::Channel& channel) {
  // The handle is a value: the notice names the channel it came from even after a resume
  // has given the entry another one.
  engine::Channel watched = channel;
  watched.setOnComplete([channel] { onChannelComplete(channel); });
}

void SoundFreezer::addChannel(const engine::Channel& channel, engine::SoundPtr sound, int loop,
                              const std::string& soundName) {
  Entry e{channel, channel, std::move(sound), -1, 1, loop, soundName};
  registry().push_back(std::move(e));
  watch(channel);
}

void SoundFreezer::removeChannel(const engine::Channel& baseChannel) {
  auto it = findEntry([&](const Entry& e) { return e.baseChannel == baseChannel; });
  if (it == registry().end()) return;
  // After a resume the base channel is a stale handle and stopping it does nothing.
  Entry e = std::move(*it);
  registry().erase(it);
  e.baseChannel.stop();
  e.channel.stop();
}

std::optional<engine::Channel> SoundFreezer::getBaseChannelByName(const std::string& name) {
  auto it = findByName(name);
  if (it == registry().end()) return std::nullopt;
  return it->baseChannel;
}

std::optional<engine::Channel> SoundFreezer::getChannelByName(const std::string& name) {
  auto it = findByName(name);
  if (it == registry().end()) return std::nullopt;
  return it->channel;
}

void SoundFreezer::freezeAll() {
  for (Entry& e : registry()) {
    if (e.pausePosition >= 0) continue;  // already frozen: keep what the first freeze stored
    e.pausePosition = e.channel.position();
    e.volume = e.channel.volume();
    e.channel.setOnComplete({});
    e.channel.stop();
  }
}

void SoundFreezer::unFreezeAll(engine::Mixer& mixer) {
  auto& list = registry();
  for (auto it = list.begin(); it != list.end();) {
    if (it->pausePosition < 0) {  // not frozen: it is sounding already
      ++it;
      continue;
    }
    const double at = std::floor(it->pausePosition);
    const int loops = it->loop > 0 ? engine::Mixer::LOOP_FOREVER : 0;
    auto channel = mixer.play(it->sound, at, loops, it->volume);
    if (!channel) {  // no free voice: the mixer has traced it, and the sound is let go
      it = list.erase(it);
      continue;
    }
    it->channel = *channel;
    it->pausePosition = -1;
    watch(*channel);
    ++it;
  }
}

void SoundFreezer::onChannelComplete(const engine::Channel& channel) {
  auto it = findEntry([&](const Entry& e) { return e.channel == channel; });
  if (it == registry().end()) return;
  // Only a sound played once ends by itself: a looped entry always sounds with an endless
  // loop count, from its first play and from every resume.
  registry().erase(it);
}

std::size_t SoundFreezer::size() { return registry().size(); }

void SoundFreezer::reset() { registry().clear(); }

}  // namespace game
