/*
 * Both timeouts are registered under this object and one of its methods, and one flag guards the
 * arming. Neither callback clears that flag, so the owner must call deactivate before arm works
 * again.
 */
#include "game/view/locations/HelpTimer.h"

#include "game/core/processors/TimeProcessor.h"

namespace game {

HelpTimer::HelpTimer(std::function<void()> onShowDue, std::function<void()> onRemovalDue)
    : m_onShowDue(std::move(onShowDue)), m_onRemovalDue(std::move(onRemovalDue)) {}

HelpTimer::~HelpTimer() { dropAll(); }

void HelpTimer::arm(std::uint32_t milliseconds) {
  if (m_isActivated) return;
  m_isActivated = true;
  // deactivate leaves a pending show in place; without this drop, two shows could come.
  TimeProcessor::dropFreezableTimeout(this, &HelpTimer::onShow);
  TimeProcessor::setFreezableTimeout(this, &HelpTimer::onShow, milliseconds);
}

void HelpTimer::scheduleRemoval(std::uint32_t milliseconds) {
  TimeProcessor::setFreezableTimeout(this, &HelpTimer::onRemoval, milliseconds);
}

void HelpTimer::deactivate() {
  TimeProcessor::dropFreezableTimeout(this, &HelpTimer::onRemoval);
  m_isActivated = false;
}

// The activated flag is left as it is, so arm stays without effect until deactivate.
void HelpTimer::dropAll() {
  TimeProcessor::dropAllFreezableTimeouts(this, &HelpTimer::onShow);
  TimeProcessor::dropAllFreezableTimeouts(this, &HelpTimer::onRemoval);
}

void HelpTimer::onShow() {
  if (m_onShowDue) m_onShowDue();
}

void HelpTimer::onRemoval() {
  if (m_onRemovalDue) m_onRemovalDue();
}

}  // namespace game
