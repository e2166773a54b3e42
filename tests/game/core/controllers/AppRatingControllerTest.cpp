// The app's side of the rating service, against a fake service: what start-up hands it, the
// in-app review and dialog paths of the rating request with the texts of the current
// language, nothing at all where the service is unsupported or its conditions are not met;
// and the local service's state file: written framed, a damaged one started afresh.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/GameTestSupport.h"
#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/AppRatingController.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "tests/support/FileContent.h"
#include "tests/support/PermissionsApply.h"

using namespace game;

namespace {

// Records what the controller asks of it and answers from plain fields that a test sets
// beforehand. The order of the calls is kept in `calls`. The two support queries and
// setStoreIdentifier add no entry there, so the expected lists leave them out.
struct FakeRatingService : engine::RatingService {
  bool supported = true;
  bool inAppReview = false;
  bool conditionsMet = true;
  std::vector<std::string> calls;
  engine::RatingParameters parameters;
  std::vector<std::pair<std::string, std::string>> identifiers;
  // Empty until showRateDialog runs, so a test can tell a dialog that was never shown from one
  // with empty texts.
  std::optional<engine::RateDialogTexts> dialog;
  engine::RatingState state = engine::RatingState::None;

  bool isSupported() const override { return supported; }
  void configure(const engine::RatingParameters& p) override {
    parameters = p;
    calls.push_back("configure");
  }
  // Logs that a listener was handed over but drops it, so this fake never sends a notice back.
  void setNoticeListener(NoticeListener) override { calls.push_back("listen"); }
  void setStoreIdentifier(const std::string& platform, const std::string& id) override {
    identifiers.emplace_back(platform, id);
  }
  void applicationLaunched() override { calls.push_back("launched"); }
  void userDidSignificantEvent() override { calls.push_back("event"); }
  bool shouldPromptForRating() override {
    calls.push_back("should");
    return conditionsMet;
  }
  bool isInAppReviewSupported() const override { return inAppReview; }
  void requestInAppReview() override { calls.push_back("inAppReview"); }
  void setLastPromptDateToNow() override { calls.push_back("lastPromptNow"); }
  void setState(engine::RatingState s) override {
    state = s;
    calls.push_back("state");
  }
  void showRateDialog(const engine::RateDialogTexts& texts) override {
    dialog = texts;
    calls.push_back("dialog");
  }
};

// Runs the controller against the fake with the real localization texts loaded, because the
// dialog's texts come from TextProcessor. The test keeps its own shared pointer to the fake and
// can still read it after the controller has let go of it.
struct Rating : ::testing::Test {
  support::TempFolder storage;
  std::shared_ptr<FakeRatingService> service = std::make_shared<FakeRatingService>();
  std::shared_ptr<engine::AssetStore> texts;

  void SetUp() override {
    support::resetAllServices(storage.path());
    texts = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
    texts->enqueue("assets/data/localization");
    ASSERT_TRUE(support::loadAndWait(*texts));
    GameGlobs::setAssets(texts);
    TextProcessor::init();
    // Setting the service makes no call on it, so `calls` starts empty and each test decides
    // whether init() runs.
    AppRatingController::setService(service);
  }
  void TearDown() override { support::resetAllServices(); }
};

}  // namespace

TEST_F(Rating, StartUpHandsOverTheParametersAndTheIdentifiersAndReportsOneLaunch) {
  AppRatingController::init();
  EXPECT_EQ(service->calls, (std::vector<std::string>{"configure", "listen", "launched"}));
  // With automatic prompting off, a request comes from the app's own showRateWindow().
  EXPECT_FALSE(service->parameters.automaticPrompting);
  EXPECT_EQ(service->parameters.launchesUntilPrompt, -1);
  EXPECT_EQ(service->parameters.daysBeforeReminding, 7);
  EXPECT_EQ(service->parameters.significantEventsUntilPrompt, 1);
  // iOS and macOS share one identifier. The pairs are compared as a list, so their order counts
  // too.
  const auto apple = GameConfig::appleStoreIdentifier();
  EXPECT_EQ(service->identifiers, (std::vector<std::pair<std::string, std::string>>{
                                      {"Android", GameConfig::androidStoreIdentifier()}, {"iOS", apple}, {"macOS", apple}}));
}

// The fake's defaults lead here: supported, conditions met, no in-app review.
TEST_F(Rating, WithoutInAppReviewTheDialogShowsTheTextsOfTheCurrentLanguage) {
  AppRatingController::showRateWindow();
  ASSERT_TRUE(service->dialog);
  EXPECT_EQ(service->dialog->title, "Enjoying the game?");
  EXPECT_EQ(service->dialog->message, "Please take a moment to rate it. Thanks for your support!");
  EXPECT_EQ(service->dialog->rateLabel, "RATE");
  EXPECT_EQ(service->dialog->declineLabel, "NO, THANKS");
  EXPECT_EQ(service->dialog->laterLabel, "REMIND ME LATER");
  // Showing the dialog sets no state by itself, unlike the in-app review path, which sets Later.
  EXPECT_EQ(service->state, engine::RatingState::None);

  // Read when the dialog is about to show, so a change of language follows.
  TextProcessor::setCurrentLang("de");
  AppRatingController::showRateWindow();
  // Compared with the lookup itself, so the German wording may change freely. The next check makes
  // sure that it is not simply the English title again.
  EXPECT_EQ(service->dialog->title, TextProcessor::text("rate_dialog_title"));
  EXPECT_NE(service->dialog->title, "Enjoying the game?");
  EXPECT_FALSE(service->dialog->laterLabel.empty());
}

// After asking for the in-app review the controller notes the prompt date and sets Later itself,
// and no dialog follows.
TEST_F(Rating, WithInAppReviewTheAppShowsNothingAndTheServiceWaitsAsAfterLater) {
  service->inAppReview = true;
  AppRatingController::showRateWindow();
  EXPECT_EQ(service->calls, (std::vector<std::string>{"should", "inAppReview", "lastPromptNow", "state"}));
  EXPECT_EQ(service->state, engine::RatingState::Later);
  EXPECT_FALSE(service->dialog);
}

// The conditions are asked first, and a "no" ends the request before any review, date or state
// call.
TEST_F(Rating, ConditionsNotMetAskNothingMore) {
  service->conditionsMet = false;
  AppRatingController::showRateWindow();
  EXPECT_EQ(service->calls, std::vector<std::string>{"should"});
  EXPECT_FALSE(service->dialog);
}

// Stricter than unmet conditions: here not even shouldPromptForRating is called, and init() passes
// on neither parameters nor identifiers.
TEST_F(Rating, AnUnsupportedServiceIsAskedNothing) {
  service->supported = false;
  AppRatingController::init();
  AppRatingController::userDidSignificantEvent();
  AppRatingController::showRateWindow();
  EXPECT_TRUE(service->calls.empty());
  EXPECT_TRUE(service->identifiers.empty());
  // And with no service at all.
  AppRatingController::setService(nullptr);
  // Nothing is left to inspect without a service; the calls pass by returning without a crash.
  AppRatingController::userDidSignificantEvent();
  AppRatingController::showRateWindow();
}

TEST_F(Rating, TheLocalServiceKeepsItsRecordInAFramedStateFile) {
  // The fixed clock makes the run repeatable. No prompt is shown in it, so lastPromptDate stays 0
  // in the record below.
  auto local = AppRatingController::makeLocalService(nullptr, [] { return std::int64_t{1'700'000'000}; });
  AppRatingController::setService(local);
  AppRatingController::init();
  AppRatingController::userDidSignificantEvent();
  // No flush is needed first, since loadFromFile also sees saves that have not reached the disk.
  const auto file = FileProcessor::loadFromFile(GameConfig::ratingDataPath());
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, (nlohmann::json{{"rating",
                                     {{"launches", 1}, {"significantEvents", 1}, {"lastPromptDate", 0}, {"state", "none"}}}}));
  // A second run counts on.
  auto next = AppRatingController::makeLocalService(nullptr);
  AppRatingController::setService(next);
  AppRatingController::init();
  // The new service took up the stored record: 1 launch + 1 = 2. No event is reported in this run,
  // so that count stays 1.
  EXPECT_EQ(next->record().launches, 2);
  EXPECT_EQ(next->record().significantEvents, 1);
}

TEST_F(Rating, ADamagedStateFileCountsAsNewAndIsRewritten) {
  const std::string path = GameConfig::ratingDataPath();
  // The lengths are given because most of these texts begin with a zero byte, at which a plain C
  // string would end. The first prefix announces 0x40 = 64 bytes, but 9 follow. In the next three
  // the prefix fits (5, 11 and 18 bytes), so it is the content that fails. The last is half a
  // prefix.
  const std::string damaged[] = {
      std::string("\x00\x40{\"rating\"", 11),            // shorter than its prefix
      std::string("\x00\x05hello", 7),                   // not JSON
      std::string("\x00\x0B{\"other\":1}", 13),          // no record
      std::string("\x00\x12{\"rating\":{\"a\":1}}", 20),  // no whole record
      std::string("\x01", 1),
  };
  for (const std::string& bytes : damaged) {
    FileProcessor::flush();  // no earlier save lands over these bytes
    const auto full = storage.path() / path;
    std::filesystem::create_directories(full.parent_path());
    // Truncating replaces the good file that the previous round left behind.
    std::ofstream(full, std::ios::binary | std::ios::trunc) << bytes;
    auto local = AppRatingController::makeLocalService(nullptr);
    AppRatingController::setService(local);
    AppRatingController::init();
    // A new record starts at 0 and init() counts this launch, so each round gives 1 however many
    // rounds ran before.
    EXPECT_EQ(local->record().launches, 1);
    EXPECT_EQ(local->record().state, engine::RatingState::None);
    const auto file = FileProcessor::loadFromFile(path);
    ASSERT_TRUE(file);
    EXPECT_EQ((*file)["rating"]["launches"], 1);
    EXPECT_EQ((*file)["rating"]["state"], "none");
  }
}

// Unreadable is not the same as damaged: the file may hold a good record, here a user who
// declined, so it must not be replaced by a new one.
TEST_F(Rating, ARecordFileThatCannotBeReadIsLeftAsItStands) {
  const std::string path = GameConfig::ratingDataPath();
  const auto full = storage.path() / path;
  // A whole record with its length prefix, as the local service would find it; the same bytes are
  // compared at the end.
  const auto frame =
      FileProcessor::frame(R"({"rating":{"lastPromptDate":0,"launches":3,"significantEvents":1,"state":"declined"}})");
  const std::string declined(frame.begin(), frame.end());
  std::filesystem::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << declined;
  pellowin::testing::PermissionsApply permissions(storage.path());
  // A process that ignores permissions, such as one run as root, could still read the file, and
  // the case would not arise.
  if (!permissions.holds()) GTEST_SKIP() << "file permissions do not apply to this process";
  std::filesystem::permissions(full, std::filesystem::perms::none);

  auto local = AppRatingController::makeLocalService(nullptr);
  AppRatingController::setService(local);
  AppRatingController::init();
  AppRatingController::userDidSignificantEvent();
  // A stored record that had been read would give 3 + 1 = 4 here.
  EXPECT_EQ(local->record().launches, 1);  // this run counts in memory
  // Lets any queued save run while the file is still closed to reading, so that a wrong overwrite
  // would show in the comparison below.
  FileProcessor::flush();
  // The test needs to read the file itself.
  std::filesystem::permissions(full, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(pellowin::testing::readFile(full), declined);
}
