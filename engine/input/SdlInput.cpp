/*
 * Turns SDL finger and left-button mouse events into began, moved and ended calls on the engine's
 * TouchProcessor, in drawing-area pixels. m_down lists the ids whose press was passed on; moves
 * and releases of other ids are dropped. handle first filters out unwanted events, then maps the
 * position and passes the touch on. It returns true for finger and mouse button or motion events
 * even when it ignores them, and false for the rest.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

// Keeps SDL from reporting one contact both as touch and as mouse; handle also filters such copies
// by their device id.
void SdlInput::disableSyntheticEvents() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::setDrawingArea(float width, float height, float pixelsPerPointX, float pixelsPerPointY) {
  m_width = width;
  m_height = height;
  m_pointScaleX = pixelsPerPointX;
  m_pointScaleY = pixelsPerPointY;
}

// Sends no ended calls; later moves and releases of the forgotten ids are ignored.
void SdlInput::reset() { m_down.clear(); }

bool SdlInput::isDown(int id) const { return std::find(m_down.begin(), m_down.end(), id) != m_down.end(); }

void SdlInput::press(int id, Point at) {
  TouchProcessor& touches = m_engine.touches();
  if (release(id)) {
    // The end of the last press never came (the pointer left the window meanwhile): close
    // it here, or this press would be taken for a finger that is already down.
    touches.ended(id, at);
  }
  // The refused finger is not recorded, so its moves and release are ignored too, even after the
  // first finger lifts.
  if (!m_engine.multitouchEnabled() && !m_down.empty()) return;  // one touch at a time
  m_down.push_back(id);
  touches.began(id, at);
}

// Tells whether the id was down, so that ended is sent just for a press that was passed on.
bool SdlInput::release(int id) {
  auto it = std::find(m_down.begin(), m_down.end(), id);
  if (it == m_down.end()) return false;
  m_down.erase(it);
  return true;
}

bool SdlInput::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // made from the mouse
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return true;
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      break;
    default: return false;
  }
  // A finger held from before the start is unknown afterwards and must be pressed anew.
  if (!m_engine.isStarted()) {
    reset();
    return true;
  }
  TouchProcessor& touches = m_engine.touches();
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = touchIdOf(event.tfinger.fingerId);
      // SDL gives finger positions as fractions of the window: 0.5 on a width of 1080 is pixel
      // 540.
      const Point at{event.tfinger.x * m_width, event.tfinger.y * m_height};
      if (event.type == SDL_FINGERDOWN) {
        press(id, at);
      } else if (event.type == SDL_FINGERMOTION) {
        if (isDown(id)) touches.moved(id, at);
      } else if (release(id)) {
        touches.ended(id, at);
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse positions come in window points: 200 at 2 pixels per point is pixel 400.
      const Point at{event.button.x * m_pointScaleX, event.button.y * m_pointScaleY};
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        press(MOUSE_TOUCH_ID, at);
      } else if (release(MOUSE_TOUCH_ID)) {
        touches.ended(MOUSE_TOUCH_ID, at);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      // Moves without the button down are no touch.
      if (isDown(MOUSE_TOUCH_ID))
        touches.moved(MOUSE_TOUCH_ID, {event.motion.x * m_pointScaleX, event.motion.y * m_pointScaleY});
      break;
  }
  return true;
}

}  // namespace engine
