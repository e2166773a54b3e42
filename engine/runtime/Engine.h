#pragma once
// The 2D engine: a stage in device pixels, the root object the game gives it, the shared
// frame clock, touch delivery and a renderer. One frame = touches, clock, draw, end-of-frame
// disposal. stop() suspends everything (frame loop, clock, rendering, touches) until start();
// touches under way and input queued while stopped are dropped.
// A frame presents only when the picture changed; isMoving() tells the frame loop whether
// the next frame may change it by itself, secondsUntilDue() when the clock next acts.
// With multitouch off (the default) the input layer delivers one touch at a time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/clock/FrameClock.h"
#include "engine/display/Stage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/input/TouchProcessor.h"
#include "engine/render/Renderer.h"

namespace engine {

class Engine : public EventDispatcher {
 public:
  using RootFactory = std::function<std::shared_ptr<DisplayObject>()>;

  // The renderer may be null (tests that draw nothing). The root is created by start() the
  // first time and announced with "rootCreated".
  Engine(int stageWidth, int stageHeight, std::unique_ptr<Renderer> renderer, RootFactory rootFactory);
  ~Engine() override;

  Stage& stage() { return *m_stage; }
  const std::shared_ptr<Stage>& sharedStage() const { return m_stage; }
  DisplayObject* root() const { return m_root.get(); }
  FrameClock& clock() { return m_clock; }
  TouchProcessor& touches() { return m_touches; }
  Renderer* renderer() const { return m_renderer.get(); }

  void start();
  void stop();  // with rendering suspended
  bool isStarted() const { return m_started; }

  void setMultitouchEnabled(bool on) { m_multitouch = on; }
  bool multitouchEnabled() const { return m_multitouch; }

  // One frame with the seconds since the previous one; does nothing while stopped.
  void advanceFrame(double seconds);
  // Started, and a tween runs, an object on the clock animates, a touch is down, or the
  // last frame changed the picture.
  bool isMoving() const;
  // Started and nothing moving: the seconds until the clock's earliest delayed call or
  // tween start (nullopt: none).
  std::optional<double> secondsUntilDue() const;

 private:
  std::shared_ptr<Stage> m_stage;
  std::unique_ptr<Renderer> m_renderer;
  RootFactory m_rootFactory;
  std::shared_ptr<DisplayObject> m_root;
  FrameClock m_clock;
  TouchProcessor m_touches;
  bool m_started = false;
  bool m_multitouch = false;
  bool m_pictureChanged = true;  // by the last frame
};

}  // namespace engine
