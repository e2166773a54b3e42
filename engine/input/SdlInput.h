#pragma once
// SDL's finger and mouse events as touches of an engine. Fingers arrive as fractions of
// the window and become drawing-area pixels; the mouse (left button only) arrives in
// window points and is scaled to pixels. SDL's synthetic mouse-from-touch and
// touch-from-mouse events are switched off and ignored, so one finger is one touch.
// While the engine is stopped nothing is passed on: a finger lifted meanwhile never
// reports its end, and its touch was already forgotten when the engine stopped.
#include <SDL.h>

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Engine;

class SdlInput {
 public:
  static constexpr int MOUSE_TOUCH_ID = -1;  // fingers are never negative

  // Call before SDL's video subsystem comes up.
  static void disableSyntheticEvents();
  // A finger's touch id: its SDL finger id, kept non-negative.
  static int touchIdOf(SDL_FingerID finger) { return static_cast<int>(finger & 0x7FFFFFFF); }

  explicit SdlInput(Engine& engine) : m_engine(engine) {}

  // The drawing area in pixels, and the pixels per window point on each axis (above 1 on
  // high-density screens).
  void setDrawingArea(float width, float height, float pixelsPerPointX = 1, float pixelsPerPointY = 1);

  // Takes one event; returns whether it was finger or mouse input.
  bool handle(const SDL_Event& event);
  // Forgets which fingers and button are down (their touches went with the stopped engine).
  void reset();

 private:
  void press(int id, Point at);
  bool release(int id);  // false when the id was not down
  bool isDown(int id) const;

  Engine& m_engine;
  float m_width = 0, m_height = 0;
  float m_pointScaleX = 1, m_pointScaleY = 1;
  std::vector<int> m_down;  // touch ids passed on as began and not yet ended
};

}  // namespace engine
