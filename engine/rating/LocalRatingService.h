#pragma once
// The store-rating service of builds whose platform has none (the desktop build): it counts
// launches and significant events and keeps the last prompt's date and the user's answer in
// a record between runs, decides from the parameters when a prompt may come, and prompts
// with the app's own dialog. "Rate" opens the store address; "later" asks again once the
// reminder days have passed; "no, thanks" and "rate" end the prompts for good.
//
// The record is read on first use. A missing or damaged record counts as new and is written
// again at once. A record the system refuses to read may be whole: it is left as it stands,
// and the service counts in memory for this run without saving. Counts start afresh at each
// prompt. There is no in-app review.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/rating/RateDialogPresenter.h"
#include "engine/rating/RatingRecordStore.h"
#include "engine/rating/RatingService.h"
#include "engine/rating/UrlOpener.h"

namespace engine {

class LocalRatingService : public RatingService, public std::enable_shared_from_this<LocalRatingService> {
 public:
  using Clock = std::function<std::int64_t()>;  // seconds since the epoch
  static constexpr std::int64_t SECONDS_PER_DAY = 24 * 60 * 60;

  struct Setup {
    std::shared_ptr<RatingRecordStore> store;
    std::shared_ptr<UrlOpener> urlOpener;
    std::string storeAddress;  // what "rate" opens
    // The dialog's host at the moment it shows (null: no dialog).
    std::function<std::shared_ptr<RateDialogPresenter>()> presenter;
    Clock clock;  // empty: the system clock
  };

  struct Record {
    int launches = 0;
    int significantEvents = 0;
    std::int64_t lastPromptDate = 0;  // 0: never prompted
    RatingState state = RatingState::None;
  };

  explicit LocalRatingService(Setup setup);

  bool isSupported() const override { return true; }
  void configure(const RatingParameters& parameters) override;
  void setNoticeListener(NoticeListener listener) override { m_listener = std::move(listener); }
  // The dialog opens the configured store address; the identifiers serve the phone stores.
  void setStoreIdentifier(const std::string&, const std::string&) override {}
  void applicationLaunched() override;
  void userDidSignificantEvent() override;
  bool shouldPromptForRating() override;
  bool isInAppReviewSupported() const override { return false; }
  void requestInAppReview() override;
  void setLastPromptDateToNow() override;
  void setState(RatingState state) override;
  void showRateDialog(const RateDialogTexts& texts) override;

  const Record& record();
  const RatingParameters& parameters() const { return m_parameters; }

  static nlohmann::json toJson(const Record& record);
  // Nothing when the value is not a whole record.
  static std::optional<Record> fromJson(const nlohmann::json& value);

 private:
  std::int64_t now() const;
  void load();
  void save();
  void notify(RatingNotice notice, const std::string& detail = "");
  void onChoice(RateDialogChoice choice);

  Setup m_setup;
  RatingParameters m_parameters;
  NoticeListener m_listener;
  std::optional<Record> m_record;
  bool m_saves = true;  // false while the stored record is left as it stands
};

}  // namespace engine
