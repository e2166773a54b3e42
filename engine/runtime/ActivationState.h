#pragma once
// Whether the app is in front of the user. SDL reports one switch to the background with
// several events (a window minimized and hidden, the app entering the background in two
// steps), and the way back likewise, in an order that differs by platform. This collapses
// them into one strictly alternating state, so "deactivate" and "activate" are heard once
// per real change. Keyboard focus plays no part: a desktop window that loses focus keeps
// playing.
#include <SDL.h>

namespace engine {

class ActivationState {
 public:
  enum class Notice { None, Activate, Deactivate };

  // Feeds one SDL event; says whether it changed the state, and how.
  Notice handle(const SDL_Event& event);
  bool isActive() const { return !m_windowAway && !m_inBackground; }

 private:
  bool m_windowAway = false;    // minimized or hidden
  bool m_inBackground = false;  // the system sent the app to the background
};

}  // namespace engine
