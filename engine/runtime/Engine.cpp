/*
 * Ties the stage, clock, touches and renderer into one frame, which runs only between start() and
 * stop(). Touches go first and the clock second, so the drawing shows what both changed; objects
 * queued for disposal are released last.
 */
#include "engine/runtime/Engine.h"

#include "engine/display/DisposalQueue.h"

namespace engine {

Engine::Engine(int stageWidth, int stageHeight, std::unique_ptr<Renderer> renderer, RootFactory rootFactory)
    : m_stage(std::make_shared<Stage>(static_cast<float>(stageWidth), static_cast<float>(stageHeight), 0)),
      m_renderer(std::move(renderer)),
      m_rootFactory(std::move(rootFactory)),
      m_touches(*m_stage) {}

Engine::~Engine() {
  m_clock.purge();
  m_stage->removeChildren(true);
  DisposalQueue::flush();
}

void Engine::start() {
  if (m_started) return;
  m_started = true;
  m_touches.cancelAll();  // input that came while we were stopped is not for us
  m_pictureChanged = true;
  // The factory runs until it has given a root once; later starts keep that root and do not
  // announce it again.
  if (!m_root && m_rootFactory) {
    m_root = m_rootFactory();
    if (m_root) {
      m_stage->addChild(m_root);
      dispatchEventWith(events::ROOT_CREATED);
    }
  }
}

void Engine::stop() {
  if (!m_started) return;
  m_started = false;
  m_touches.cancelAll();  // a finger lifted while we were away never reports its end
}

void Engine::advanceFrame(double seconds) {
  if (!m_started) return;
  m_touches.flush();
  m_clock.advanceTime(seconds);
  // Without a renderer this is false, so isMoving() then depends on touches and the clock alone.
  m_pictureChanged = m_renderer && m_renderer->renderFrame(*m_stage, m_stage->color());
  DisposalQueue::flush();
}

bool Engine::isMoving() const {
  return m_started && (m_pictureChanged || m_touches.hasTouches() || m_clock.isAnimating());
}

std::optional<double> Engine::secondsUntilDue() const {
  if (!m_started) return std::nullopt;
  return m_clock.secondsUntilDue();
}

}  // namespace engine
