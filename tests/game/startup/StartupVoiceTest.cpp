// The start-up voice-prompt check of the real game against a loopback voice server.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/core/AppBuilder.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/core/VoiceServerFixture.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"
#include "tests/support/LoopbackServer.h"

using namespace game;
using namespace game::support;
namespace fs = std::filesystem;

namespace {

// The server is declared before the game, so it is destroyed after it: a request still under way
// while the game goes down finds its server there.
struct StartupVoice : ::testing::Test {
  pellowin::testing::LoopbackServer server;
  GameLaunch game;

  // Each test sets its first replies before this call. It returns before the views are built, so
  // the caller runs the frames itself.
  void launch() {
    game.setVoiceServer(server.url("/"));
    game.launch(1280, 720, false);
    ServerProcessor::setLimits(quickLimits());
  }
  // The error code takes the place of an exception: while the folder does not exist the iterator
  // starts at its end and the count is 0. A failed step also ends the loop, with what was counted
  // so far.
  std::size_t englishFiles() const {
    const fs::path folder = game.storagePath() / "localizationSounds/en";
    std::error_code ec;
    std::size_t n = 0;
    for (auto it = fs::directory_iterator(folder, ec); it != fs::directory_iterator(); it.increment(ec)) ++n;
    return n;
  }
  bool noticeShown() { return game.screenModel("connectionControlScreen")->state() == ScreenState::Show; }
};

}  // namespace

TEST_F(StartupVoice, FirstLaunchSavesTheVersionsDownloadsEnglishAndSwitchesVoicesOn) {
  server.serve(PROBE, Reply::text("online"));
  server.serve(VERSIONS, Reply::text(R"({"en":"1","de":"1"})"));
  server.serve(ARCHIVE_EN, Reply::zip(voiceArchive(74).bytes()));
  launch();
  ASSERT_TRUE(game.runUntil([&] { return game.viewsBuilt(); }, game.loadFrameCap()));
  GameGlobs::setIsVoiceHelpsEnabled(false);  // only the completed load may switch them on

  // Both conditions are needed, because a sound can be found before the whole set has loaded.
  // Since the prompts were switched off just above, seeing them on shows that the load ended.
  ASSERT_TRUE(game.runUntil([&] { return SoundProcessor::isSound("well_done") && GameGlobs::isVoiceHelpsEnabled(); },
                            game.loadFrameCap()));
  // A list of pairs that each start with a text becomes a JSON object, so this compares with
  // {"en":"1","de":"1"}, the record the server sent.
  EXPECT_EQ(FileProcessor::loadFromFile("versions/version.json"), nlohmann::json({{"en", "1"}, {"de", "1"}}));
  EXPECT_EQ(englishFiles(), 74u);
  EXPECT_TRUE(SoundProcessor::isSound("voice_73"));
  EXPECT_FALSE(noticeShown());
  // A count of exactly one also rules out a second download of the same archive during the start.
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
}

TEST_F(StartupVoice, OfflineTheNoticeCoversTheMenuAndTheOverlayRetriesUntilTheServerAnswers) {
  server.serve(PROBE, Reply::text("down", 503));
  launch();
  ASSERT_TRUE(game.runUntil([&] { return game.viewsBuilt(); }, game.loadFrameCap()));
  ASSERT_TRUE(game.runUntil([&] { return noticeShown(); }, game.loadFrameCap()));
  // The refused probe ends the check: the versions are not even asked for, and the update stays
  // pending for a later retry.
  EXPECT_EQ(server.requestCount(VERSIONS), 0);
  EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());

  // The server comes back; the next change of screen retries through the overlay.
  server.serve(PROBE, Reply::text("online"));
  server.serve(VERSIONS, Reply::text(R"({"en":"2"})"));
  server.serve(ARCHIVE_EN, Reply::zip(voiceArchive(74).bytes()));
  // Taken before the change of screen, so that a higher count further down proves a new probe and
  // not one from the launch.
  const int probes = server.requestCount(PROBE);
  sendGuiEvent(game, "mainMenuScreen", "preloadingScreen");
  // The sounds are found as they load; prompts come on when the whole set has loaded.
  ASSERT_TRUE(game.runUntil([&] { return SoundProcessor::isSound("well_done") && GameGlobs::isVoiceHelpsEnabled(); },
                            game.loadFrameCap()));
  EXPECT_GT(server.requestCount(PROBE), probes);
  EXPECT_EQ(englishFiles(), 74u);
  EXPECT_TRUE(GameGlobs::isVoiceHelpsEnabled());
}
