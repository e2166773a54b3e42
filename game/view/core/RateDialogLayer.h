#pragma once
// The top layer of the view root, above every screen and the transition overlay: where the
// local rating service shows its rate dialog. One dialog at a time; a choice takes it down
// before the service hears it. A layer torn down with a dialog up reports it cancelled.
#include <memory>

#include "engine/display/Container.h"
#include "engine/rating/RateDialogPresenter.h"
#include "game/view/gameComponents/RateDialog.h"

namespace game {

class RateDialogLayer : public engine::Container, public engine::RateDialogPresenter {
 public:
  bool present(const engine::RateDialogTexts& texts, OnChoice onChoice) override;
  RateDialog* dialog() const { return m_dialog.get(); }
  void dispose() override;

 private:
  void onDialogChoice(engine::RateDialogChoice choice);

  std::shared_ptr<RateDialog> m_dialog;
  OnChoice m_onChoice;
};

}  // namespace game
