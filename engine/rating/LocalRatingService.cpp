/*
 * Keeps launch and event counts, the last prompt date and the user's answer in one JSON record,
 * and decides from them whether a rating prompt is due. The record is loaded on first use and
 * written back after changes while saving is allowed. Showing the dialog restarts the counts; the
 * answer comes back through a callback that stores the new state, tells the listener and, when the
 * user chose to rate, opens the store.
 */
#include "engine/rating/LocalRatingService.h"

#include <chrono>

#include "engine/core/Trace.h"

namespace engine {
namespace {
constexpr const char* TRACE = "[ RatingService ] : ";
}

LocalRatingService::LocalRatingService(Setup setup) : m_setup(std::move(setup)) {}

std::int64_t LocalRatingService::now() const {
  if (m_setup.clock) return m_setup.clock();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

nlohmann::json LocalRatingService::toJson(const Record& record) {
  return {{"launches", record.launches},
          {"significantEvents", record.significantEvents},
          {"lastPromptDate", record.lastPromptDate},
          {"state", ratingStateName(record.state)}};
}

// Accepts a record only when all four fields are present and well formed; one bad field rejects
// the whole. Counts must lie between 0 and 1,000,000,000, which fits an int.
std::optional<LocalRatingService::Record> LocalRatingService::fromJson(const nlohmann::json& value) {
  if (!value.is_object()) return std::nullopt;
  const auto count = [&](const char* key) -> std::optional<int> {
    auto it = value.find(key);
    if (it == value.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0 ||
        it->get<std::int64_t>() > 1'000'000'000)
      return std::nullopt;
    return static_cast<int>(it->get<std::int64_t>());
  };
  const auto launches = count("launches");
  const auto events = count("significantEvents");
  const auto date = value.find("lastPromptDate");
  const auto state = value.find("state");
  if (!launches || !events || date == value.end() || !date->is_number_integer() || date->get<std::int64_t>() < 0 ||
      state == value.end() || !state->is_string())
    return std::nullopt;
  const std::string stateName = state->get<std::string>();
  const RatingState parsed = ratingStateFromName(stateName);
  // None with any other text means the name was not recognised; rejecting it keeps an unknown
  // state from passing as None.
  if (parsed == RatingState::None && stateName != ratingStateName(RatingState::None)) return std::nullopt;
  return Record{*launches, *events, date->get<std::int64_t>(), parsed};
}

// Fills m_record once; later calls return at once. A stored value that fromJson rejects is
// replaced by a fresh, saved record.
void LocalRatingService::load() {
  if (m_record) return;
  const StoredValue stored = m_setup.store ? m_setup.store->load() : StoredValue{};
  if (stored.found()) m_record = fromJson(stored.value);
  if (m_record) return;
  m_record = Record{};
  if (stored.status == StoredStatus::Unreadable) {
    trace(std::string(TRACE) + "the record cannot be read; it is left as it stands, and this run counts in memory");
    // From here on save() does nothing, so the fresh zeros do not overwrite the stored data.
    m_saves = false;
    return;
  }
  if (stored.status != StoredStatus::Missing) trace(std::string(TRACE) + "unreadable record; starting afresh");
  save();
}

void LocalRatingService::save() {
  if (m_saves && m_setup.store && m_record) m_setup.store->save(toJson(*m_record));
}

const LocalRatingService::Record& LocalRatingService::record() {
  load();
  return *m_record;
}

void LocalRatingService::notify(RatingNotice notice, const std::string& detail) {
  if (m_listener) m_listener(notice, detail);
}

void LocalRatingService::configure(const RatingParameters& parameters) {
  m_parameters = parameters;
  if (parameters.automaticPrompting) trace(std::string(TRACE) + "prompts only when asked; automatic prompting is off");
  m_parameters.automaticPrompting = false;
}

void LocalRatingService::applicationLaunched() {
  load();
  ++m_record->launches;
  save();
}

void LocalRatingService::userDidSignificantEvent() {
  load();
  ++m_record->significantEvents;
  save();
}

// A negative threshold switches its test off; otherwise both must be met. With launchesUntilPrompt
// 5, 4 launches refuse and 5 pass. The state Later does not block by itself: the date wait
// applies, and a date of 0 skips it.
bool LocalRatingService::shouldPromptForRating() {
  const Record& r = record();
  if (r.state == RatingState::Declined || r.state == RatingState::Rated) return false;
  if (m_parameters.launchesUntilPrompt >= 0 && r.launches < m_parameters.launchesUntilPrompt) return false;
  if (m_parameters.significantEventsUntilPrompt >= 0 && r.significantEvents < m_parameters.significantEventsUntilPrompt)
    return false;
  // A clock set back before the last prompt counts as no time passed.
  if (r.lastPromptDate > 0 &&
      now() - r.lastPromptDate < static_cast<std::int64_t>(m_parameters.daysBeforeReminding) * SECONDS_PER_DAY)
    return false;
  return true;
}

void LocalRatingService::requestInAppReview() { trace(std::string(TRACE) + "no in-app review on this platform"); }

void LocalRatingService::setLastPromptDateToNow() {
  load();
  m_record->lastPromptDate = now();
  save();
}

void LocalRatingService::setState(RatingState state) {
  load();
  m_record->state = state;
  save();
}

// The callback holds the service weakly, so an answer after its destruction is ignored. Counts and
// date change only once the dialog is up; the state is left alone, so an answer given during
// present() would survive.
void LocalRatingService::showRateDialog(const RateDialogTexts& texts) {
  std::shared_ptr<RateDialogPresenter> presenter = m_setup.presenter ? m_setup.presenter() : nullptr;
  std::weak_ptr<LocalRatingService> alive = weak_from_this();
  if (!presenter || !presenter->present(texts, [alive](RateDialogChoice choice) {
        if (auto self = alive.lock()) self->onChoice(choice);
      })) {
    trace(std::string(TRACE) + "the rate dialog could not be shown");
    return;
  }
  load();
  m_record->lastPromptDate = now();
  m_record->launches = 0;
  m_record->significantEvents = 0;
  save();
  notify(RatingNotice::DialogDisplayed);
}

// The state is saved before the listener or the store opener runs, so the answer is kept even if
// the store cannot be opened. Cancelled saves nothing, yet the date set when the dialog appeared
// still delays the next prompt.
void LocalRatingService::onChoice(RateDialogChoice choice) {
  load();
  switch (choice) {
    case RateDialogChoice::Rate:
      m_record->state = RatingState::Rated;
      save();
      notify(RatingNotice::RateChosen);
      if (!m_setup.urlOpener || !m_setup.urlOpener->open(m_setup.storeAddress))
        trace(std::string(TRACE) + "the store could not be opened");
      return;
    case RateDialogChoice::Later:
      m_record->state = RatingState::Later;
      m_record->lastPromptDate = now();
      save();
      notify(RatingNotice::LaterChosen);
      return;
    case RateDialogChoice::Decline:
      m_record->state = RatingState::Declined;
      save();
      notify(RatingNotice::DeclineChosen);
      return;
    case RateDialogChoice::Cancelled:
      notify(RatingNotice::DialogCancelled);
      return;
  }
}

}  // namespace engine
