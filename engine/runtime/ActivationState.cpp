#include "engine/runtime/ActivationState.h"

namespace engine {

ActivationState::Notice ActivationState::handle(const SDL_Event& event) {
  const bool wasActive = isActive();
  switch (event.type) {
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: m_windowAway = true; break;
        // Window managers restore with SHOWN, RESTORED or both, in either order; any of
        // them means the window is back, so none can leave the game frozen.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: m_windowAway = false; break;
        default: return Notice::None;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: m_inBackground = true; break;
    case SDL_APP_WILLENTERFOREGROUND: m_inBackground = false; break;
    case SDL_APP_DIDENTERFOREGROUND:
      // The system has put the app in front: its window is on screen, whether or not a
      // window event says so.
      m_inBackground = false;
      m_windowAway = false;
      break;
    default: return Notice::None;
  }
  if (isActive() == wasActive) return Notice::None;
  return isActive() ? Notice::Activate : Notice::Deactivate;
}

}  // namespace engine
