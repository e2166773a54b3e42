#pragma once
// Where LocalRatingService shows its rate dialog: the app's own modal panel. The presenter
// calls back once with the button the user chose; a dialog taken down without a choice calls
// back with Cancelled.
#include <functional>

#include "engine/rating/RatingService.h"

namespace engine {

enum class RateDialogChoice { Rate, Later, Decline, Cancelled };

class RateDialogPresenter {
 public:
  using OnChoice = std::function<void(RateDialogChoice)>;
  virtual ~RateDialogPresenter() = default;
  // False when no dialog could be shown (one is showing already, or there is nowhere to show
  // it); onChoice is then never called.
  virtual bool present(const RateDialogTexts& texts, OnChoice onChoice) = 0;
};

}  // namespace engine
