#pragma once
// The app's side of the store-rating service: at start-up it hands the service its prompt
// parameters and store identifiers and reports the launch; the final screen reports a
// significant event and asks for a rating. Where the service is not supported, every call
// does nothing. The service decides whether a prompt comes; its notices are only traced
// (behind m_isTraceActive). No outcome reaches the app.
//
// The service is the platform's. Builds without one (the desktop build) get the local
// service with the app's own dialog; tests put theirs in with setService before start-up.
#include <functional>
#include <memory>
#include <string>

#include "engine/rating/LocalRatingService.h"
#include "engine/rating/RatingService.h"

namespace game {

class AppRatingController {
 public:
  static constexpr int LAUNCHES_UNTIL_PROMPT = -1;
  static constexpr int DAYS_BEFORE_REMINDING = 7;
  static constexpr int SIGNIFICANT_EVENTS_UNTIL_PROMPT = 1;
  static bool m_isTraceActive;

  // Once at start-up, first among the services; makes the local service when none was set.
  static void init();
  static void userDidSignificantEvent();
  // The store's in-app review where the device has one, else the rate dialog with the texts
  // of the current language; only when the service's conditions are met.
  static void showRateWindow();

  static void setService(std::shared_ptr<engine::RatingService> service);
  static const std::shared_ptr<engine::RatingService>& service();
  // The desktop service: its record in the rating state file, "rate" opening the
  // configuration's store address through the opener, its dialog in the host of the moment.
  static std::shared_ptr<engine::LocalRatingService> makeLocalService(std::shared_ptr<engine::UrlOpener> urlOpener,
                                                                      engine::LocalRatingService::Clock clock = {});
  // Where the local service shows its dialog (the view root's dialog layer).
  static void setDialogHost(std::weak_ptr<engine::RateDialogPresenter> host);

  static void reset();  // no service, no host

 private:
  static void traceLine(const std::string& text);
  static bool isSupported();
};

}  // namespace game
