// The local rating service: when its conditions let a prompt come (launches, significant
// events, the reminder days after "later", the answers that end prompting), what each dialog
// button does, that its record outlives the service, and that a damaged record starts afresh.
#include <gtest/gtest.h>

#include "engine/rating/LocalRatingService.h"

using namespace engine;

namespace {

// Keeps the record in memory and outside the service, so a second service on the same store plays
// a later run of the app. It can also pretend that the record exists but can't be read, which
// differs from having no record.
struct MemoryStore : RatingRecordStore {
  std::optional<nlohmann::json> stored;
  bool unreadable = false;
  int saves = 0;
  StoredValue load() override {
    if (unreadable) return {StoredStatus::Unreadable, nullptr, "permission denied"};
    if (!stored) return {};
    return {StoredStatus::Found, *stored, ""};
  }
  void save(const nlohmann::json& record) override {
    stored = record;
    ++saves;
  }
};

struct FakeOpener : UrlOpener {
  std::vector<std::string> opened;
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

// Holds one dialog at a time and refuses another while it is up. The test plays the user through
// choose().
struct FakePresenter : RateDialogPresenter {
  std::optional<RateDialogTexts> shown;
  OnChoice onChoice;
  bool present(const RateDialogTexts& texts, OnChoice choice) override {
    if (shown) return false;
    shown = texts;
    onChoice = std::move(choice);
    return true;
  }
  void choose(RateDialogChoice choice) {
    // The dialog is cleared and the callback moved out before the call, so a handler that presents
    // again finds the presenter free and does not overwrite the function that is running.
    shown.reset();
    auto call = std::move(onChoice);
    call(choice);
  }
};

constexpr std::int64_t DAY = LocalRatingService::SECONDS_PER_DAY;
constexpr const char* STORE = "https://store.example.com/apps/test";

struct LocalRating : ::testing::Test {
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  std::shared_ptr<FakeOpener> opener = std::make_shared<FakeOpener>();
  std::shared_ptr<FakePresenter> presenter = std::make_shared<FakePresenter>();
  // The service's clock reads this, in seconds, so the tests move time by changing it.
  std::int64_t date = 1'700'000'000;
  std::vector<RatingNotice> notices;

  std::shared_ptr<LocalRatingService> make(RatingParameters parameters = {}) {
    LocalRatingService::Setup setup;
    setup.store = store;
    setup.urlOpener = opener;
    setup.storeAddress = STORE;
    // Reads the fixture's member at each call, so a test can take the presenter away after the
    // service is made.
    setup.presenter = [this] { return presenter; };
    setup.clock = [this] { return date; };
    auto service = std::make_shared<LocalRatingService>(std::move(setup));
    service->configure(parameters);
    service->setNoticeListener([this](RatingNotice n, const std::string&) { notices.push_back(n); });
    return service;
  }
  // The final screen's request: one event, then a prompt when the conditions are met.
  bool eventAndPrompt(LocalRatingService& service) {
    // The event counts even when no prompt follows, so a refused call still adds to the count for
    // the next one.
    service.userDidSignificantEvent();
    if (!service.shouldPromptForRating()) return false;
    service.showRateDialog({"t", "m", "rate", "no", "later"});
    return presenter->shown.has_value();
  }
};

// A count of -1 switches its condition off; otherwise the count must be reached. With 3 launches
// and 1 event asked, 2 launches and 4 events are not enough: one count can't make up for the
// other.
TEST_F(LocalRating, ConditionsOverLaunchesAndEvents) {
  struct Case {
    const char* name;
    int launchesUntilPrompt;
    int eventsUntilPrompt;
    int launches;
    int events;
    bool met;
  };
  const Case cases[] = {
      {"the app's parameters, no event yet", -1, 1, 5, 0, false},
      {"the app's parameters, one event", -1, 1, 0, 1, true},
      {"launches counted, too few", 3, 1, 2, 4, false},
      {"launches counted, enough", 3, 1, 3, 1, true},
      {"two events asked, one given", -1, 2, 1, 1, false},
      {"neither counted", -1, -1, 0, 0, true},
  };
  for (const Case& c : cases) {
    // Otherwise the new service would go on from the counts of the previous case.
    store->stored.reset();
    RatingParameters parameters;
    parameters.launchesUntilPrompt = c.launchesUntilPrompt;
    parameters.significantEventsUntilPrompt = c.eventsUntilPrompt;
    auto service = make(parameters);
    for (int i = 0; i < c.launches; ++i) service->applicationLaunched();
    for (int i = 0; i < c.events; ++i) service->userDidSignificantEvent();
    EXPECT_EQ(service->shouldPromptForRating(), c.met) << c.name;
  }
}

TEST_F(LocalRating, LaterRemindsOnlyAfterTheReminderDaysAndWithANewEvent) {
  // The default parameters supply the seven reminder days and the need for a new event.
  auto service = make();
  ASSERT_TRUE(eventAndPrompt(*service));
  EXPECT_EQ(notices.back(), RatingNotice::DialogDisplayed);
  presenter->choose(RateDialogChoice::Later);
  EXPECT_EQ(service->record().state, RatingState::Later);
  EXPECT_EQ(service->record().lastPromptDate, date);
  EXPECT_EQ(notices.back(), RatingNotice::LaterChosen);
  EXPECT_TRUE(opener->opened.empty());

  const std::int64_t promptedAt = date;
  date = promptedAt + 7 * DAY - 1;  // a second short of the seven days
  EXPECT_FALSE(eventAndPrompt(*service));
  date = promptedAt + 7 * DAY;
  // Exactly seven days is enough. The event of the refused call a second earlier was kept and
  // counts here as well.
  EXPECT_TRUE(eventAndPrompt(*service));  // the events since the last prompt count
  presenter->choose(RateDialogChoice::Later);

  // The counts start afresh at each prompt: days alone are not enough.
  date += 8 * DAY;
  // Eight days have passed, but the prompt set the event count back to zero and no event has
  // followed.
  EXPECT_FALSE(service->shouldPromptForRating());
  // A clock set back counts as no time passed.
  date = promptedAt;
  // The clock now stands seven days before the last prompt. An event has been given, so it is the
  // time alone that holds the prompt back.
  EXPECT_FALSE(eventAndPrompt(*service));
}

TEST_F(LocalRating, RateOpensTheStoreAndDeclineAndRateEndThePrompts) {
  struct Case {
    RateDialogChoice choice;
    RatingState state;
    RatingNotice notice;
    bool opensStore;
  };
  for (const Case& c : {Case{RateDialogChoice::Rate, RatingState::Rated, RatingNotice::RateChosen, true},
                        Case{RateDialogChoice::Decline, RatingState::Declined, RatingNotice::DeclineChosen, false}}) {
    store->stored.reset();
    opener->opened.clear();
    auto service = make();
    ASSERT_TRUE(eventAndPrompt(*service));
    presenter->choose(c.choice);
    EXPECT_EQ(service->record().state, c.state);
    EXPECT_EQ(notices.back(), c.notice);
    EXPECT_EQ(opener->opened, c.opensStore ? std::vector<std::string>{STORE} : std::vector<std::string>{});
    // Far beyond the reminder days, so only the stored answer can hold the prompt back.
    date += 400 * DAY;
    EXPECT_FALSE(eventAndPrompt(*service)) << ratingStateName(c.state);
    // A later run reads the answer back.
    EXPECT_FALSE(eventAndPrompt(*make())) << ratingStateName(c.state);
  }
}

TEST_F(LocalRating, ACancelledDialogKeepsTheStateAndRemindsAfterTheDays) {
  auto service = make();
  ASSERT_TRUE(eventAndPrompt(*service));
  presenter->choose(RateDialogChoice::Cancelled);
  EXPECT_EQ(notices.back(), RatingNotice::DialogCancelled);
  EXPECT_EQ(service->record().state, RatingState::None);
  // The state is still None, so it is the date of the prompt that blocks this one: the reminder
  // days apply to a cancelled dialog just as they do to "later".
  EXPECT_FALSE(eventAndPrompt(*service));
  date += 7 * DAY;
  EXPECT_TRUE(eventAndPrompt(*service));
}

TEST_F(LocalRating, TheRecordOutlivesTheServiceAndWritesEachChange) {
  {
    auto service = make();
    service->applicationLaunched();
    service->applicationLaunched();
    service->userDidSignificantEvent();
    service->setState(RatingState::Later);
    service->setLastPromptDateToNow();
  }
  // The service is gone by now, so whatever is in the store was written while it lived.
  ASSERT_TRUE(store->stored);
  EXPECT_EQ(*store->stored, (nlohmann::json{{"launches", 2}, {"significantEvents", 1}, {"lastPromptDate", date},
                                            {"state", "later"}}));
  // Goes on from the stored 2 launches, so one more makes 3.
  auto again = make();
  again->applicationLaunched();
  EXPECT_EQ(again->record().launches, 3);
  EXPECT_EQ(again->record().state, RatingState::Later);
}

TEST_F(LocalRating, ADamagedRecordCountsAsNewAndIsWrittenAgain) {
  // The null is a stored value, not a missing record. In the last entry only the launches have the
  // wrong type, yet its "rated" is dropped too: a record is taken whole or not at all.
  const nlohmann::json damaged[] = {
      nullptr,
      "text",
      nlohmann::json::array({1, 2}),
      {{"launches", 2}},  // fields missing
      {{"launches", -1}, {"significantEvents", 0}, {"lastPromptDate", 0}, {"state", "none"}},
      {{"launches", 1}, {"significantEvents", 0}, {"lastPromptDate", 0}, {"state", "maybe"}},
      {{"launches", "1"}, {"significantEvents", 0}, {"lastPromptDate", 0}, {"state", "rated"}},
  };
  for (const nlohmann::json& value : damaged) {
    store->stored = value;
    store->saves = 0;
    auto service = make();
    EXPECT_EQ(service->record().launches, 0) << value;
    EXPECT_EQ(service->record().state, RatingState::None) << value;
    // Making the service already replaces the damaged record, with a single save and before
    // anything is counted.
    EXPECT_EQ(store->saves, 1) << value;
    EXPECT_EQ(*store->stored, LocalRatingService::toJson({})) << value;
  }
}

TEST_F(LocalRating, ARecordThatCannotBeReadIsLeftAsItStandsAndTheRunCountsInMemory) {
  // The stored answer is "declined", so writing this run's fresh counts over it would bring the
  // prompts back for a user who had refused them.
  const nlohmann::json declined = {{"launches", 4}, {"significantEvents", 2}, {"lastPromptDate", date}, {"state", "declined"}};
  store->stored = declined;
  store->unreadable = true;
  auto service = make();
  service->applicationLaunched();
  EXPECT_EQ(service->record().launches, 1);
  EXPECT_TRUE(eventAndPrompt(*service));  // the counts of this run still lead to a prompt
  // Even an answer given in this run stays in memory only, as the save count below shows.
  presenter->choose(RateDialogChoice::Decline);
  EXPECT_EQ(service->record().state, RatingState::Declined);
  EXPECT_EQ(store->saves, 0);
  EXPECT_EQ(*store->stored, declined);
}

TEST_F(LocalRating, NoDialogWithoutAHostAndNoSecondDialogOverTheFirst) {
  auto service = make();
  service->userDidSignificantEvent();
  // Keeps the presenter alive while the fixture's pointer is null, so it can be put back below.
  auto host = presenter;
  presenter = nullptr;
  service->showRateDialog({});
  EXPECT_TRUE(notices.empty());
  // Writing the date before knowing that a dialog came up would start the reminder days for a
  // prompt nobody saw.
  EXPECT_EQ(service->record().lastPromptDate, 0);  // not prompted: the next request may prompt

  presenter = host;
  service->showRateDialog({"first", "", "", "", ""});
  // The presenter refuses this one, so there is no second notice and the first dialog's texts
  // stay.
  service->showRateDialog({"second", "", "", "", ""});
  ASSERT_TRUE(presenter->shown);
  EXPECT_EQ(presenter->shown->title, "first");
  EXPECT_EQ(std::count(notices.begin(), notices.end(), RatingNotice::DialogDisplayed), 1);
}

TEST_F(LocalRating, AChoiceAfterTheServiceIsGoneDoesNothing) {
  auto service = make();
  ASSERT_TRUE(eventAndPrompt(*service));
  service.reset();
  // The presenter still holds the callback of the destroyed service, so the callback must cope
  // with the service being gone.
  presenter->choose(RateDialogChoice::Rate);
  EXPECT_TRUE(opener->opened.empty());
}

}  // namespace
