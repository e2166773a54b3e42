#pragma once
// The platform's store-rating service: whether the device has one, its prompt parameters,
// the launches and significant events it counts, whether its conditions for a prompt are met,
// the store's in-app review where the device offers it, and otherwise a rate dialog with the
// app's texts. The service keeps its counts and dates itself and decides what each dialog
// button does; the app only hears its notices. Backends: LocalRatingService (a dialog of the
// app's own, counts in a state file) and the fakes of the tests.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct RatingParameters {
  bool automaticPrompting = false;     // the service prompts by itself at launches and events
  int launchesUntilPrompt = -1;        // negative: launches do not count
  int daysBeforeReminding = 7;         // after "later", before the next prompt
  int significantEventsUntilPrompt = 1;  // negative: events do not count
};

// What the user said last; "later" and no answer let a later prompt come.
enum class RatingState { None, Later, Declined, Rated };

enum class RatingNotice {
  DialogDisplayed,
  DialogCancelled,
  RateChosen,
  LaterChosen,
  DeclineChosen,
  AppIdRetrieved,
  AppIdFailed
};

struct RateDialogTexts {
  std::string title;
  std::string message;
  std::string rateLabel;
  std::string declineLabel;
  std::string laterLabel;
};

class RatingService {
 public:
  using NoticeListener = std::function<void(RatingNotice, const std::string& detail)>;

  virtual ~RatingService() = default;

  virtual bool isSupported() const = 0;
  virtual void configure(const RatingParameters& parameters) = 0;
  virtual void setNoticeListener(NoticeListener listener) = 0;
  // The app's store identifier on a platform ("Android", "iOS", "macOS").
  virtual void setStoreIdentifier(const std::string& platform, const std::string& identifier) = 0;
  virtual void applicationLaunched() = 0;
  virtual void userDidSignificantEvent() = 0;
  virtual bool shouldPromptForRating() = 0;
  virtual bool isInAppReviewSupported() const = 0;
  virtual void requestInAppReview() = 0;
  virtual void setLastPromptDateToNow() = 0;
  virtual void setState(RatingState state) = 0;
  virtual void showRateDialog(const RateDialogTexts& texts) = 0;
};

const char* ratingStateName(RatingState state);
// "none" for an unknown name.
RatingState ratingStateFromName(const std::string& name);

}  // namespace engine
