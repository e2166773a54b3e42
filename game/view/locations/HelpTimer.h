#pragma once
// The rhythm of a scene's help hint, two freezable timeouts: the show, armed by the scene (an
// animal's at a step start that takes taps, the choice's when it is ready and after each
// removal) unless armed already or a hint shows, and the removal, set when a hint shows. The timer stays activated from the arming until the removal, so a hint never comes
// twice in one stretch. It only keeps time: what a show or a removal does is its owner's.
//
// Both timeouts are keyed by this timer; the destructor drops them, so none outlives it.
#include <cstdint>
#include <functional>

namespace game {

class HelpTimer {
 public:
  HelpTimer(std::function<void()> onShowDue, std::function<void()> onRemovalDue);
  ~HelpTimer();
  HelpTimer(const HelpTimer&) = delete;
  HelpTimer& operator=(const HelpTimer&) = delete;

  // Armed, or a hint shows (until its removal).
  bool isActivated() const { return m_isActivated; }
  // Unless activated: activates and sets the show `milliseconds` from now, in place of a
  // pending one.
  void arm(std::uint32_t milliseconds);
  // A hint shows: its removal comes `milliseconds` from now.
  void scheduleRemoval(std::uint32_t milliseconds);
  // The removal: drops a pending removal and deactivates. A pending show stays; the next
  // arming drops it.
  void deactivate();
  // Drops every pending show and removal.
  void dropAll();

 private:
  void onShow();
  void onRemoval();

  std::function<void()> m_onShowDue;
  std::function<void()> m_onRemovalDue;
  bool m_isActivated = false;
};

}  // namespace game
