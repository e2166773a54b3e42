// Versions, download and loading of the voice prompts against a loopback server.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "engine/storage/FileStorage.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/view/core/AppBuilder.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/view/core/VoiceServerFixture.h"
#include "tests/support/TraceCapture.h"

using namespace game;
using namespace game::support;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

using VoicePrompts = VoiceServerFixture;

}  // namespace

// The query answers from the stored copy, and an entry counts when it holds something: 3 and "1"
// enable the language, while 0, false, null and an empty text count like a missing entry.
TEST_F(VoicePrompts, TheStateFollowsTheLocalVersionsCopy) {
  struct Case {
    const char* label;
    json local;
    VoicePromptState state;
  };
  const Case cases[] = {
      {"listed as a text", {{"en", "1"}}, VoicePromptState::Enabled},
      {"listed as a number", {{"en", 3}}, VoicePromptState::Enabled},
      {"not listed", {{"de", "1"}}, VoicePromptState::Disabled},
      {"listed as null", {{"en", nullptr}}, VoicePromptState::Disabled},
      {"listed as false", {{"en", false}}, VoicePromptState::Disabled},
      {"listed as 0", {{"en", 0}}, VoicePromptState::Disabled},
      {"listed as an empty text", {{"en", ""}}, VoicePromptState::Disabled},
      {"an empty object", json::object(), VoicePromptState::Disabled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeLocalVersions(c.local);
    EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), c.state);
    // A readable copy settles the question, so no retry is asked for, even when the language is
    // off.
    EXPECT_FALSE(AppBuilder::isVoiceSoundsUpdatePending());
  }
  EXPECT_EQ(server.requestCount(PROBE), 0);  // a stored copy never contacts the server
}

// A copy that cannot be read must not block the voices: the query answers Undefined, starts a
// fetch, and the fetched versions overwrite the bad bytes.
TEST_F(VoicePrompts, AnUnreadableLocalCopyCountsAsMissingAndIsFetchedAgain) {
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
  };
  const std::string notJson = "{en:";
  // This text and the list below are valid JSON but no objects, so parsing alone does not refuse
  // them.
  const std::string null = "null";
  const std::string list = "[\"en\"]";
  const std::string deep = "{\"en\":" + std::string(30000, '[') + std::string(30000, ']') + "}";
  // Puts the prefix of a stored file in front, so these rows pass the framing and fail on their
  // content.
  auto framed = [](const std::string& text) { return FileProcessor::frame(text); };
  // In the second row the prefix 00 40 claims at least 64 bytes in either byte order, while two
  // follow.
  const Case cases[] = {
      {"an empty file", {}},
      {"a prefix past the end", {0x00, 0x40, '{', '}'}},
      {"not JSON", framed(notJson)},
      {"null", framed(null)},
      {"a list", framed(list)},
      {"an object nested 30,000 deep", framed(deep)},
  };
  serveVersions({{"de", "1"}});  // the current language is not listed: nothing is downloaded
  int checks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Needed anew in each case, because the case before left a good copy that would answer the
    // query.
    writeLocalVersionsBytes(c.bytes);
    EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
    EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());
    ++checks;
    ASSERT_TRUE(pumpUntil([&] { return localVersions().has_value(); }));
    EXPECT_EQ(*localVersions(), json({{"de", "1"}}));
    EXPECT_EQ(server.requestCount(VERSIONS), checks);
    // Despite its name this call sets the pending flag. It is cleared here, so the next case's
    // check sees its own query set it.
    AppBuilder::isVoiceSoundsUpdateNeeded(false);
  }
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 0);
}

// The whole chain from one query: probe, versions, archive, folder, load. The mixed texts and
// numbers of the versions are saved just as they came.
TEST_F(VoicePrompts, FirstLaunchWithAConnectionSavesTheVersionsAndSwitchesVoicesOn) {
  const json versions = {{"en", "1"}, {"de", 2}, {"fr", "7"}};
  serveVersions(versions);
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes());
  GameGlobs::setIsVoiceHelpsEnabled(false);  // the settings box was unticked meanwhile

  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
  EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());

  // Waits for both signs, the sounds in the store and the switch; the switch was turned off above,
  // so the load must have turned it on.
  ASSERT_TRUE(pumpUntil([&] { return voiceFound() && GameGlobs::isVoiceHelpsEnabled(); }));
  EXPECT_EQ(localVersions(), versions);
  EXPECT_EQ(entriesIn(voiceFolder("en")), 74u);
  EXPECT_TRUE(voiceFound("voice_73"));
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Enabled);

  // The retry the state query asked for finds a complete folder: it loads, without the network.
  AppBuilder::updateVoiceSounds();
  EXPECT_FALSE(AppBuilder::isVoiceSoundsUpdatePending());
  // Lets outstanding work end before the counts are read; a surplus request could otherwise reach
  // the server after the check.
  settle();
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
  EXPECT_EQ(server.requestCount(PROBE), 1);
  EXPECT_TRUE(voiceFound());
}

// While the first archive downloads, no versions copy is stored yet: the versions fetched
// answer the state query, so the settings and language screens see "enabled" and no second
// probe or fetch starts.
TEST_F(VoicePrompts, DuringTheFirstDownloadTheFetchedVersionsAnswerWithoutASecondCheck) {
  const json versions = {{"en", "1"}, {"de", "2"}};
  serveVersions(versions);
  // The third argument holds the archive back, so the queries below run while the download is
  // open.
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes(), 1500);
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
  // The archive is requested once the versions are in, so from here on the query has something to
  // answer from although no copy is stored.
  ASSERT_TRUE(pumpUntil([&] { return AppBuilder::isDownloadRunning("en"); }));
  EXPECT_FALSE(localVersions());

  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Enabled);
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("de"), VoicePromptState::Enabled);
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("fr"), VoicePromptState::Disabled);
  AppBuilder::updateVoiceSounds();  // the overlay's retry shares the running download

  ASSERT_TRUE(pumpUntil([&] { return voiceFound() && GameGlobs::isVoiceHelpsEnabled(); }));
  ASSERT_TRUE(settle());
  EXPECT_EQ(localVersions(), versions);
  EXPECT_EQ(server.requestCount(PROBE), 1);
  EXPECT_EQ(server.requestCount(VERSIONS), 1);
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
}

TEST_F(VoicePrompts, FirstLaunchWithoutAConnectionProbesAgainAtEveryRetry) {
  server.serve(PROBE, Reply::text("down", 503));
  serveVersions({{"en", "1"}});
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
  // The probe awaited in a round was started by the query above or by the round before, so the
  // third round leaves a fourth probe on its way.
  for (int retry = 1; retry <= 3; ++retry) {
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(PROBE) == retry; }));
    settle();
    EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());
    AppBuilder::updateVoiceSounds();  // the overlay's next show
  }
  EXPECT_EQ(server.requestCount(VERSIONS), 0);
  EXPECT_FALSE(localVersions());

  // Back online: the next retry fetches the versions and downloads.
  server.serve(PROBE, Reply::text("online"));
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes());
  // Lets the loop's last probe finish, so the next call starts a retry of its own.
  settle();
  AppBuilder::updateVoiceSounds();
  ASSERT_TRUE(pumpUntil([&] { return voiceFound(); }));
  EXPECT_EQ(localVersions(), json({{"en", "1"}}));
}

TEST_F(VoicePrompts, ALanguageTheServerDoesNotListStaysOff) {
  serveVersions({{"de", "1"}});
  // On offer, so the zero requests below show that no download was tried, not that one failed.
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes());
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
  ASSERT_TRUE(pumpUntil([&] { return localVersions().has_value(); }));
  settle();
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 0);
  EXPECT_FALSE(fs::exists(voiceFolder("en")));
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Disabled);
  // Enabled without a German folder: the state goes by the versions, not by the sounds on the
  // disk.
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("de"), VoicePromptState::Enabled);
}

TEST_F(VoicePrompts, AVersionCheckDownloadsOnlyANewVersionAndMergesTheLanguagesItLacks) {
  struct Case {
    const char* label;
    json local;
    json server;
    bool downloads;
    // The copy expected afterwards. In the third row de 4 is added, but fr stays at "3" against
    // the server's "9", because no French archive was fetched; in the last row en is gone from the
    // server and so from the copy.
    json saved;
  };
  const Case cases[] = {
      {"\"1\" and 1 are the same version", {{"en", "1"}}, {{"en", 1}}, false, {{"en", "1"}}},
      {"a new version", {{"en", "1"}}, {{"en", "2"}}, true, {{"en", "2"}}},
      {"a language the copy lacks is added",
       {{"en", "1"}, {"fr", "3"}},
       {{"en", "1"}, {"de", 4}, {"fr", "9"}},
       false,
       {{"en", "1"}, {"de", 4}, {"fr", "3"}}},
      {"the server dropped the language", {{"en", "1"}, {"de", "1"}}, {{"de", "1"}}, false, {{"de", "1"}}},
  };
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes());
  int downloads = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    writeLocalVersions(c.local);
    serveVersions(c.server);
    const int versionsBefore = server.requestCount(VERSIONS);
    AppBuilder::checkVersions();
    // The first row expects the copy unchanged, so waiting for the copy alone would succeed before
    // the check had run. The request count shows that the server was asked.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(VERSIONS) > versionsBefore; }));
    ASSERT_TRUE(pumpUntil([&] { return localVersions() == c.saved; })) << localVersions()->dump();
    // The bool adds 0 or 1, so the expected total runs 0, 1, 1, 1 over the rows.
    downloads += c.downloads;
    settle();
    EXPECT_EQ(server.requestCount(ARCHIVE_EN), downloads);
  }
}

TEST_F(VoicePrompts, TwoOverlappingChecksDownloadOnceAndTheSecondAddsWhatTheCopyLacks) {
  serveVersions({{"en", "1"}, {"de", "1"}});
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes(), 200);
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);  // the overlay's retry, at once
  // Both queries fetch the versions, as neither a stored copy nor fetched versions exist at the
  // second call; the archive download is shared between them.
  ASSERT_TRUE(pumpUntil([&] { return server.requestCount(VERSIONS) == 2 && voiceFound(); }));
  settle();
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
  EXPECT_EQ(localVersions(), json({{"en", "1"}, {"de", "1"}}));
}

TEST_F(VoicePrompts, OneDownloadPerLanguageAtATime) {
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes(), 300);
  AppBuilder::getLocalizationSounds("en");
  AppBuilder::getLocalizationSounds("en");
  // A running download takes in later requests for its language, a forced one included, so three
  // calls make one request.
  AppBuilder::getLocalizationSounds("en", true);
  EXPECT_TRUE(AppBuilder::isDownloadRunning("en"));
  ASSERT_TRUE(pumpUntil([&] { return voiceFound(); }));
  settle();
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
  EXPECT_EQ(entriesIn(voiceFolder("en")), 74u);

  // Once it has ended, a new request downloads again.
  AppBuilder::getLocalizationSounds("en", true);
  // The folder is complete by now, so it is the true argument that brings the second request.
  ASSERT_TRUE(pumpUntil([&] { return server.requestCount(ARCHIVE_EN) == 2; }));
  settle();
}

TEST_F(VoicePrompts, ACompleteFolderLoadsWithoutTheNetwork) {
  writeVoiceFolder(voiceFolder("en"), 74);
  GameGlobs::setIsVoiceHelpsEnabled(false);
  AppBuilder::getLocalizationSounds("en");
  ASSERT_TRUE(pumpUntil([&] { return voiceFound() && GameGlobs::isVoiceHelpsEnabled(); }));
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 0);

  // Clears the store in memory and leaves the folder, which the next call loads again.
  AppBuilder::removeVoiceAssets();
  EXPECT_FALSE(voiceFound());
  AppBuilder::getLocalizationSounds("en");  // the same voice store is refilled
  ASSERT_TRUE(pumpUntil([&] { return voiceFound(); }));
}

TEST_F(VoicePrompts, AFolderOf73FilesIsDownloadedAgainBeforeItLoads) {
  writeVoiceFolder(voiceFolder("en"), 73, 1);
  serveArchive(ARCHIVE_EN, voiceArchive(74, 2).bytes());
  AppBuilder::getLocalizationSounds("en");
  // voice_73 is the sound the old folder lacks, so finding it proves that the new archive was
  // loaded.
  ASSERT_TRUE(pumpUntil([&] { return voiceFound("voice_73"); }));
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 1);
  EXPECT_EQ(entriesIn(voiceFolder("en")), 74u);
  EXPECT_TRUE(GameGlobs::isVoiceHelpsEnabled());
}

TEST_F(VoicePrompts, AnArchiveOf75EntriesLeavesVoicesOffAndIsDownloadedAtEveryRetry) {
  writeLocalVersions({{"en", "1"}});
  serveArchive(ARCHIVE_EN, voiceArchive(75).bytes());
  pellowin::testing::TraceCapture traces;
  AppBuilder::getLocalizationSounds("en");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(ARCHIVE_EN) == attempt; }));
    settle();
    // 75 entries are one too many, and the archive is refused whole: not even 74 of them end up in
    // the voice folder.
    EXPECT_FALSE(fs::exists(voiceFolder("en")));
    EXPECT_FALSE(voiceFound());
    EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());
    AppBuilder::updateVoiceSounds();  // the overlay's next show
  }
  EXPECT_TRUE(traces.contains("[ ZipLoader ] : ERROR PARSE SOUNDS FROM SERVER "));
}

// A folder of 74 entries that is no whole set of voice sounds: the load turns voices off, and
// the next retry downloads the archive, which replaces the folder whole.
TEST_F(VoicePrompts, A74EntryFolderThatIsNoWholeSetTurnsVoicesOffAndIsDownloadedAtTheNextRetry) {
  struct Case {
    const char* label;
    std::function<void(const fs::path& folder)> write;
  };
  const Case cases[] = {
      {"a sub-folder among 73 sounds",
       [](const fs::path& folder) {
         // 73 sounds and one sub-folder make 74 entries, so a plain count takes the folder for
         // complete.
         writeVoiceFolder(folder, 73);
         writeVoiceFolder(folder / "extra", 2);
       }},
      {"a sound that does not decode",
       [](const fs::path& folder) {
         writeVoiceFolder(folder, 73);
         std::ofstream(folder / "voice_73.wav", std::ios::binary) << "RIFF, but no sound";
       }},
      {"74 pictures",
       [](const fs::path& folder) {
         // copy_file does not create the folder it writes to.
         fs::create_directories(folder);
         for (const std::string& name : voiceNames(74))
           fs::copy_file(support::installedDirectory() / LOGO_PICTURE,
                         folder / (name + ".png"));
       }},
  };
  writeLocalVersions({{"en", "1"}});
  int downloads = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(voiceFolder("en"));
    c.write(voiceFolder("en"));
    // The premise of the case: with 73 entries, say, the folder would be downloaded before the
    // load and its content would not be put to the test.
    ASSERT_EQ(entriesIn(voiceFolder("en")), 74u);
    server.serve(ARCHIVE_EN, Reply::text("missing", 404));
    AppBuilder::removeVoiceAssets();
    AppBuilder::isVoiceSoundsUpdateNeeded(false);
    GameGlobs::setIsVoiceHelpsEnabled(true);

    AppBuilder::getLocalizationSounds("en");
    settle();
    EXPECT_FALSE(GameGlobs::isVoiceHelpsEnabled());
    EXPECT_FALSE(voiceFound());
    EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());
    EXPECT_EQ(server.requestCount(ARCHIVE_EN), downloads);  // it counted 74 entries: loaded first

    serveArchive(ARCHIVE_EN, voiceArchive(74, 2).bytes());
    AppBuilder::updateVoiceSounds();  // the overlay's next show
    ASSERT_TRUE(pumpUntil([&] { return voiceFound() && GameGlobs::isVoiceHelpsEnabled(); }));
    // The macro evaluates its arguments once, so this raises the expected total by one per row.
    EXPECT_EQ(server.requestCount(ARCHIVE_EN), ++downloads);
    EXPECT_EQ(entriesIn(voiceFolder("en")), 74u);
    EXPECT_FALSE(fs::exists(voiceFolder("en") / "extra"));
    settle();
  }
}

// The new version's mark is kept only once its archive is in place: a refused archive leaves
// the old mark (or no copy at all) and the old folder, which loads, and the next retry
// downloads the new version again.
TEST_F(VoicePrompts, ANewVersionIsRecordedOnlyOnceItsArchiveIsInPlace) {
  struct Case {
    const char* label;
    std::optional<json> local;
    // Server versions en "2" and de "1" meet a copy with en "1": de is added, en stays at "1"
    // since its archive was refused. Without a copy nothing is written, and the language stays
    // unrecorded.
    std::optional<json> afterRefusal;  // the languages the copy lacked are added at once
  };
  const Case cases[] = {
      {"a stored copy with the old mark", json({{"en", "1"}}), json({{"en", "1"}, {"de", "1"}})},
      {"no stored copy beside an old folder", std::nullopt, std::nullopt},
  };
  const json versions = {{"en", "2"}, {"de", "1"}};
  serveVersions(versions);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(storage / "versions");
    if (c.local) writeLocalVersions(*c.local);
    writeVoiceFolder(voiceFolder("en"), 74, 1);
    AppBuilder::removeVoiceAssets();
    AppBuilder::isVoiceSoundsUpdateNeeded(false);
    // 73 sounds and a text file: the count of 74 is right, so the refusal comes from the content.
    serveArchive(ARCHIVE_EN, voiceArchive(73, 2).add("readme.txt", "read me").bytes());
    const int archives = server.requestCount(ARCHIVE_EN);

    // With a stored copy the state query would answer Enabled and ask no server, so the check is
    // called directly; without one the query starts it.
    if (c.local) AppBuilder::checkVersions();  // as a check that was already running
    else EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(ARCHIVE_EN) == archives + 1; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(localVersions(), c.afterRefusal);
    EXPECT_TRUE(voiceFound());  // the old folder
    EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());

    serveArchive(ARCHIVE_EN, voiceArchive(74, 2).bytes());  // mended on the server
    AppBuilder::updateVoiceSounds();
    ASSERT_TRUE(pumpUntil([&] { return localVersions() == versions; }));
    EXPECT_EQ(server.requestCount(ARCHIVE_EN), archives + 2);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(voiceFound());
  }
}

TEST_F(VoicePrompts, TheLoadAfterADownloadIsOfTheLanguageCurrentWhenItEnds) {
  struct Case {
    const char* label;
    // Whether a German folder is there when the English download ends. If so it loads; if not,
    // voices stay out and the pending flag asks for a retry.
    bool germanStored;
  };
  for (const Case c : {Case{"the new language is stored", true}, Case{"the new language is missing", false}}) {
    SCOPED_TRACE(c.label);
    fs::remove_all(storage / "localizationSounds");
    AppBuilder::removeVoiceAssets();
    AppBuilder::isVoiceSoundsUpdateNeeded(false);
    TextProcessor::setCurrentLang("en");
    if (c.germanStored) writeVoiceFolder(voiceFolder("de"), 74, 5);
    // Held back so that the language changes before the archive arrives.
    serveArchive(ARCHIVE_EN, voiceArchive(74).bytes(), 300);

    AppBuilder::getLocalizationSounds("en");
    TextProcessor::setCurrentLang("de");  // the language list, while the download runs
    ASSERT_TRUE(settle());
    if (c.germanStored) {
      ASSERT_TRUE(pumpUntil([&] { return voiceFound(); }));
    }
    EXPECT_EQ(voiceFound(), c.germanStored);
    EXPECT_EQ(AppBuilder::isVoiceSoundsUpdatePending(), !c.germanStored);
    EXPECT_EQ(entriesIn(voiceFolder("en")), 74u);  // kept for later
  }
}
