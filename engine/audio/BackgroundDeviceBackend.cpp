/*
 * Runs the opener on a second thread and forwards start() and stop() to the device that results.
 * start() and open() meet under m_mutex: whichever comes second finds both m_render and m_device
 * set and starts the device, so it starts once. After stop() has set m_stopped, neither of them
 * starts it.
 */
#include "engine/audio/BackgroundDeviceBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"

namespace engine {

BackgroundDeviceBackend::BackgroundDeviceBackend(int rate, Opener opener)
    : m_rate(rate), m_opener([this, opener = std::move(opener)] { open(opener); }) {}

BackgroundDeviceBackend::~BackgroundDeviceBackend() { stop(); }

void BackgroundDeviceBackend::open(const Opener& opener) {
  std::string error;
  std::unique_ptr<AudioBackend> device = opener ? opener(m_rate, &error) : nullptr;
  if (!device) {
    trace("[ Audio ] : no audio device (" + error + "): the game runs silent");
    device = std::make_unique<NullAudioBackend>(m_rate, true);
  }
  const bool heard = device->isHeard();
  {
    std::lock_guard lock(m_mutex);
    m_device = std::move(device);
    if (m_render && !m_stopped) m_device->start(m_render);
    // Posted before isHeard() returns to anyone, so a drain after it finds them.
    for (auto& then : m_waitingForOutcome) MainThreadQueue::post([then = std::move(then), heard] { then(heard); });
    m_waitingForOutcome.clear();
  }
  m_opened.notify_all();
}

bool BackgroundDeviceBackend::isHeard() const {
  std::unique_lock lock(m_mutex);
  m_opened.wait(lock, [this] { return m_device != nullptr; });
  return m_device->isHeard();
}

void BackgroundDeviceBackend::whenHeardIsKnown(std::function<void(bool heard)> then) {
  if (!then) return;
  std::unique_lock lock(m_mutex);
  if (!m_device) {
    m_waitingForOutcome.push_back(std::move(then));
    return;
  }
  const bool heard = m_device->isHeard();
  // Unlocked before the call, because the callback may call back into this backend and m_mutex is
  // not recursive.
  lock.unlock();
  then(heard);
}

void BackgroundDeviceBackend::start(Render render) {
  std::lock_guard lock(m_mutex);
  if (m_render || !render || m_stopped) return;
  m_render = std::move(render);
  if (m_device) m_device->start(m_render);
}

void BackgroundDeviceBackend::stop() {
  {
    std::lock_guard lock(m_mutex);
    m_stopped = true;  // a device that opens from now on is closed unstarted
  }
  // Joined without holding m_mutex: open() needs it to finish, so holding it here would deadlock.
  if (m_opener.joinable()) m_opener.join();
  std::lock_guard lock(m_mutex);
  // A repeated call, such as the destructor's after an explicit stop(), skips the join and stops
  // the device again.
  if (m_device) m_device->stop();
}

}  // namespace engine
