/*
 * Sets up one shared rating service and passes the game's rating calls on to it. init() creates a
 * local service unless setService() has already installed one, then configures it and reports the
 * launch. The dialog host is held weakly and looked up when needed, so it may be set after the
 * service is made and may disappear before it. Calls made without a supported service do nothing.
 */
#include "game/core/controllers/AppRatingController.h"

#include <exception>

#include "engine/core/Trace.h"
#include "engine/rating/SdlUrlOpener.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/RatingDataFile.h"
#include "game/core/processors/TextProcessor.h"

namespace game {
namespace {
std::shared_ptr<engine::RatingService>& current() {
  static std::shared_ptr<engine::RatingService> s;
  return s;
}
std::weak_ptr<engine::RateDialogPresenter>& host() {
  static std::weak_ptr<engine::RateDialogPresenter> h;
  return h;
}
const char* noticeName(engine::RatingNotice notice) {
  switch (notice) {
    case engine::RatingNotice::DialogDisplayed: return "dialog displayed";
    case engine::RatingNotice::DialogCancelled: return "dialog cancelled";
    case engine::RatingNotice::RateChosen: return "rate chosen";
    case engine::RatingNotice::LaterChosen: return "later chosen";
    case engine::RatingNotice::DeclineChosen: return "decline chosen";
    case engine::RatingNotice::AppIdRetrieved: return "application identifier retrieved";
    case engine::RatingNotice::AppIdFailed: return "application identifier failed";
  }
  // Serves a value outside the enumerators; the trace line then has no notice name.
  return "";
}
}  // namespace

// Off by default, so notices and even errors caught in init() stay silent until it is turned on.
bool AppRatingController::m_isTraceActive = false;

void AppRatingController::traceLine(const std::string& text) {
  if (m_isTraceActive) engine::trace("[ AppRatingController ] : " + text);
}

// The null test comes first, so this is also the guard the other methods rely on before they
// dereference current().
bool AppRatingController::isSupported() { return current() && current()->isSupported(); }

// GameConfig should be initialised earlier, since the store address and identifiers are read here.
// Each call reports another launch, so it belongs once in a start. A standard exception is caught
// and traced, which lets start-up go on without a finished rating setup.
void AppRatingController::init() {
  try {
    if (!current()) current() = makeLocalService(std::make_shared<engine::SdlUrlOpener>());
    if (!isSupported()) return;
    engine::RatingService& service = *current();
    engine::RatingParameters parameters;
    // The prompt appears only when the game calls showRateWindow(), at a moment it has chosen.
    parameters.automaticPrompting = false;
    parameters.launchesUntilPrompt = LAUNCHES_UNTIL_PROMPT;
    parameters.daysBeforeReminding = DAYS_BEFORE_REMINDING;
    parameters.significantEventsUntilPrompt = SIGNIFICANT_EVENTS_UNTIL_PROMPT;
    service.configure(parameters);
    service.setNoticeListener([](engine::RatingNotice notice, const std::string& detail) {
      // With a detail the line reads "rate chosen: detail"; without one the colon is left out too.
      traceLine(std::string(noticeName(notice)) + (detail.empty() ? "" : ": " + detail));
    });
    service.setStoreIdentifier("Android", GameConfig::androidStoreIdentifier());
    service.setStoreIdentifier("iOS", GameConfig::appleStoreIdentifier());
    service.setStoreIdentifier("macOS", GameConfig::appleStoreIdentifier());
    // Comes last, so that the launch is handled with the parameters, listener and identifiers
    // already in place.
    service.applicationLaunched();
  } catch (const std::exception& e) {
    traceLine(std::string("ERROR::") + e.what());
  }
}

void AppRatingController::userDidSignificantEvent() {
  if (isSupported()) current()->userDidSignificantEvent();
}

void AppRatingController::showRateWindow() {
  if (!isSupported()) return;
  engine::RatingService& service = *current();
  if (!service.shouldPromptForRating()) return;
  // The in-app review is preferred to the game's own dialog. The prompt date and the Later state
  // are written here, right after the request, without waiting for any result.
  if (service.isInAppReviewSupported()) {
    service.requestInAppReview();
    service.setLastPromptDateToNow();
    service.setState(engine::RatingState::Later);
    return;
  }
  // Read now, so that the dialog speaks the current language.
  service.showRateDialog({TextProcessor::text("rate_dialog_title"), TextProcessor::text("rate_dialog_text"),
                          TextProcessor::text("rate_label"), TextProcessor::text("decline_label"),
                          TextProcessor::text("later_label")});
}

// Install a replacement before init() to have it configured there. A null service makes
// isSupported() false until init() creates a local one.
void AppRatingController::setService(std::shared_ptr<engine::RatingService> service) {
  current() = std::move(service);
}

const std::shared_ptr<engine::RatingService>& AppRatingController::service() { return current(); }

std::shared_ptr<engine::LocalRatingService> AppRatingController::makeLocalService(
    std::shared_ptr<engine::UrlOpener> urlOpener, engine::LocalRatingService::Clock clock) {
  engine::LocalRatingService::Setup setup;
  setup.store = std::make_shared<RatingDataFile>();
  setup.urlOpener = std::move(urlOpener);
  setup.storeAddress = GameConfig::storeAddress();
  // Locks the host at each request, so the service never keeps a closed view alive and gets null
  // once it is gone.
  setup.presenter = [] { return host().lock(); };
  setup.clock = std::move(clock);
  return std::make_shared<engine::LocalRatingService>(std::move(setup));
}

void AppRatingController::setDialogHost(std::weak_ptr<engine::RateDialogPresenter> dialogHost) {
  host() = std::move(dialogHost);
}

// Drops only this class's reference to the service; another holder of the shared pointer keeps it
// alive.
void AppRatingController::reset() {
  current().reset();
  host().reset();
  m_isTraceActive = false;
}

}  // namespace game
