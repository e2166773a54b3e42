#pragma once
// The data of a screen's model: what the screen flow and the transition overlay hand a screen
// when they show it, and the action the screen acts on. A show replaces it whole.
#include <functional>
#include <ostream>
#include <string>

namespace game {

// What a screen does on its model's "update": build and show itself, or tear itself down.
enum class ScreenAction { None, Show, Hide };

// "show" or "hide"; "" for None.
const char* textOf(ScreenAction action);
std::ostream& operator<<(std::ostream& out, ScreenAction action);

struct ScreenData {
  ScreenAction action = ScreenAction::None;
  // For the overlay: the gui event type it sends once it covers the screen; empty: it hides
  // again at once.
  std::string nextState{};
  // From the overlay: the shown screen calls it once it is built and ready, which starts the
  // overlay's fade-out.
  std::function<void()> onPreloadingCompleted{};
  // For the choice screen: full opacity at once instead of the fade-in.
  bool isShowImmediately = false;
};

}  // namespace game
