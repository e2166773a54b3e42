/*
 * Shows one rate dialog at a time and passes its choice to the caller's handler once. A second
 * present while a dialog is up, or after disposal, returns false and leaves its handler uncalled.
 */
#include "game/view/core/RateDialogLayer.h"

#include "game/utils/Utils.h"

namespace game {

bool RateDialogLayer::present(const engine::RateDialogTexts& texts, OnChoice onChoice) {
  if (m_dialog || isDisposed()) return false;
  m_onChoice = std::move(onChoice);
  auto alive = lifeToken();
  m_dialog = std::make_shared<RateDialog>(texts, [this, alive](engine::RateDialogChoice choice) {
    if (!alive.expired()) onDialogChoice(choice);
  });
  m_dialog->start();
  addChild(m_dialog);
  return true;
}

void RateDialogLayer::onDialogChoice(engine::RateDialogChoice choice) {
  // Called from the button's own press: the dialog is detached now and freed after the frame.
  if (m_dialog) Utils::removeDisplayObjectFromParent(m_dialog.get());
  m_dialog.reset();
  // Taken out of the member before the call, so the handler can present another dialog without its
  // new handler being cleared here.
  auto onChoice = std::move(m_onChoice);
  m_onChoice = nullptr;
  if (onChoice) onChoice(choice);
}

void RateDialogLayer::dispose() {
  if (isDisposed()) return;
  if (m_dialog) onDialogChoice(engine::RateDialogChoice::Cancelled);
  Container::dispose();
}

}  // namespace game
