#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/Sound.h"

namespace engine {

NullAudioBackend::NullAudioBackend(int rate, bool realTime) : m_rate(rate > 0 ? rate : Sound::DEFAULT_RATE), m_realTime(realTime) {}

NullAudioBackend::~NullAudioBackend() { stop(); }

void NullAudioBackend::start(Render render) {
  if (m_running || !render) return;
  m_render = std::move(render);
  m_running = true;
  if (m_realTime) m_thread = std::thread([this] { runRealTime(); });
}

void NullAudioBackend::stop() {
  m_running = false;
  if (m_thread.joinable()) m_thread.join();
}

std::vector<float> NullAudioBackend::pull(int frames) {
  std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * Sound::CHANNELS, 0.0f);
  if (m_running && !m_realTime && frames > 0) m_render(out.data(), frames);
  return out;
}

// Mixes what the elapsed time owes, in blocks of at most 10 ms, into one buffer made up front.
void NullAudioBackend::runRealTime() {
  using Clock = std::chrono::steady_clock;
  const int block = std::max(1, m_rate / 100);
  std::vector<float> buffer(static_cast<std::size_t>(block) * Sound::CHANNELS);
  const auto begin = Clock::now();
  long long mixed = 0;
  while (m_running) {
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    long long owed = static_cast<long long>(elapsed * m_rate) - mixed;
    // After a long stall (a suspended process) skip ahead instead of mixing the backlog.
    if (owed > m_rate) {
      mixed += owed - block;
      owed = block;
    }
    while (owed >= block && m_running) {
      m_render(buffer.data(), block);
      mixed += block;
      owed -= block;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace engine
