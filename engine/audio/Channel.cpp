/*
 * Each call passes the handle itself to its mixer, which matches voice and serial under its lock,
 * so a stale handle changes nothing and reads 0 or false.
 */
#include "engine/audio/Channel.h"

#include "engine/audio/Mixer.h"

namespace engine {

double Channel::position() const { return m_mixer->channelPosition(*this); }
float Channel::volume() const { return m_mixer->channelVolume(*this); }
void Channel::setVolume(float volume) { m_mixer->setChannelVolume(*this, volume); }
void Channel::stop() { m_mixer->stopChannel(*this); }
bool Channel::isPlaying() const { return m_mixer->isChannelPlaying(*this); }
void Channel::setOnComplete(std::function<void()> onComplete) { m_mixer->setChannelOnComplete(*this, std::move(onComplete)); }

}  // namespace engine
