// What a hostile or broken server can do to the voice prompts: nothing is written outside the
// voice folder, the old folder stays whole, and the game goes on with what it had.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <functional>
#include <iterator>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/view/core/AppBuilder.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/engine/zip/UnpackTestSupport.h"
#include "tests/game/GameTestSupport.h"
#include "tests/game/view/core/VoiceServerFixture.h"
#include "tests/support/FileContent.h"
#include "tests/support/TraceCapture.h"

using namespace game;
using namespace game::support;
using engine::testing::treeOf;
using engine::test::silentWav;
using engine::testing::ZipTestArchive;
using nlohmann::json;

namespace {

using HostileVoiceServer = VoiceServerFixture;

// The two texts split the archive cases by how far the answer got: the load text is expected when
// the request itself fails (a 404, a 500, a cut connection, no answer), the parse text when a full
// body arrives and is then refused.
constexpr const char* LOAD_ERROR = "[ ZipLoader ] : ERROR LOAD SOUNDS FROM SERVER ";
constexpr const char* PARSE_ERROR = "[ ZipLoader ] : ERROR PARSE SOUNDS FROM SERVER ";

// 73 good sounds; a case adds the 74th.
ZipTestArchive allButOne() { return voiceArchive(73, 2); }

// Edits the finished bytes instead of the entries, so a header can state a size that the data
// behind it does not have.
std::vector<std::uint8_t> withBytesReplaced(ZipTestArchive archive, std::string_view from, std::string_view to) {
  std::vector<std::uint8_t> bytes = archive.bytes();
  ZipTestArchive::replaceAll(bytes, from, to);
  return bytes;
}

// count entries named as voice sounds with `extension`, all holding the same bytes.
ZipTestArchive entriesOf(std::size_t count, const std::vector<std::uint8_t>& bytes, const std::string& extension) {
  ZipTestArchive archive;
  for (const std::string& name : voiceNames(count)) archive.add(name + extension, bytes);
  return archive;
}

std::vector<std::uint8_t> aPicture() {
  return pellowin::testing::readFileBytes(installedDirectory() / LOGO_PICTURE);
}

}  // namespace

// The old folder is written once and compared with one snapshot after each case, so damage done by
// an early case would show in the later ones too.
TEST_F(HostileVoiceServer, AHostileArchiveAnswerLeavesTheOldFolderAndItLoads) {
  const std::vector<std::uint8_t> good = voiceArchive(74, 2).bytes();
  const std::vector<std::uint8_t> oddSize(12345, 0);
  const std::vector<std::uint8_t> zeros(17u << 20, 0);
  struct Case {
    const char* label;
    std::function<Reply()> reply;
    const char* trace;
  };
  // In the last row 5.4 s x 48,000 frames x 2 channels x 2 bytes make 1,036,800 bytes a sound,
  // about 76.7 million for 74 of them: no sound is odd by itself, the sum is.
  const Case cases[] = {
      {"status 404", [] { return Reply::text("missing", 404); }, LOAD_ERROR},
      {"status 500", [] { return Reply::text("broken", 500); }, LOAD_ERROR},
      {"an HTML page instead of a zip", [] { return Reply::htmlPage(); }, PARSE_ERROR},
      {"a truncated archive",
       [&] { return Reply::zip(std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)); },
       PARSE_ERROR},
      {"a body cut by a reset connection",
       [&] {
         // Half an archive again, but here the transfer breaks off, so the load text is expected.
         // In the row above the same half comes as a complete answer and fails later, in the
         // parsing.
         Reply reply = Reply::zip(good);
         reply.cutAfter = good.size() / 2;
         return reply;
       },
       LOAD_ERROR},
      {"a server that never answers",
       [] {
         // The download still has to end by itself: the loop waits for isDownloadRunning to turn
         // false.
         Reply reply;
         reply.hang = true;
         return reply;
       },
       LOAD_ERROR},
      {"\"../x\"", [] { return Reply::zip(allButOne().add("../x", "x").bytes()); }, PARSE_ERROR},
      {"\"/etc/x\"", [] { return Reply::zip(allButOne().add("/etc/x", "x").bytes()); }, PARSE_ERROR},
      {"\"a\\b\"", [] { return Reply::zip(allButOne().add("a\\b", "x").bytes()); }, PARSE_ERROR},
      {"a symlink entry", [] { return Reply::zip(allButOne().addSymlink("link.wav", "/etc/passwd").bytes()); },
       PARSE_ERROR},
      {"an entry whose header claims 300 MB",
       [&] {
         // The entry holds 12345 zero bytes and its size field is rewritten to 300,000,000. The
         // replacement searches the whole archive for the old value, so the entry is given an
         // uncommon size.
         return Reply::zip(withBytesReplaced(allButOne().add("big.wav", oddSize), ZipTestArchive::field32(12345),
                                               ZipTestArchive::field32(300'000'000)));
       },
       PARSE_ERROR},
      {"a 17 MiB entry whose header says 1000 bytes",
       [&] {
         // The lie the other way round: 17 << 20 is 17,825,792 bytes of data behind a header that
         // admits 1000, so a limit checked against the header alone would let it pass.
         return Reply::zip(withBytesReplaced(allButOne().add("big.wav", zeros), ZipTestArchive::field32(17u << 20),
                                               ZipTestArchive::field32(1000)));
       },
       PARSE_ERROR},
      {"201 entries", [] { return Reply::zip(voiceArchive(201, 2).bytes()); }, PARSE_ERROR},
      // Entries that are no voice sounds, though named and counted as the archive should be.
      {"73 sounds and a \"readme.txt\"", [] { return Reply::zip(allButOne().add("readme.txt", "read me").bytes()); },
       PARSE_ERROR},
      {"74 entries of zeros named \".wav\"",
       [] { return Reply::zip(entriesOf(74, std::vector<std::uint8_t>(64u << 10, 0), ".wav").bytes()); }, PARSE_ERROR},
      {"74 pictures", [] { return Reply::zip(entriesOf(74, aPicture(), ".png").bytes()); }, PARSE_ERROR},
      {"a picture named \".wav\"", [] { return Reply::zip(allButOne().add("voice_73.wav", aPicture()).bytes()); },
       PARSE_ERROR},
      {"a sound of 16 s", [] {
         // 16 s x 8000 frames x 1 channel x 1 byte is about 128,000 bytes, far below the sounds of
         // the next row: the length in time is what gets this one refused.
         return Reply::zip(allButOne().add("voice_73.wav", silentWav(16, 8000, 1, SF_FORMAT_PCM_U8)).bytes());
       },
       PARSE_ERROR},
      {"74 sounds of 1 MiB, more than a set needs together",
       [] { return Reply::zip(entriesOf(74, silentWav(5.4, 48000, 2, SF_FORMAT_PCM_16), ".wav").bytes()); },
       PARSE_ERROR},
  };
  writeVoiceFolder(voiceFolder("en"), 74, 1);
  writeLocalVersions({{"en", "1"}});
  // The snapshot takes the whole storage folder, not just the voice folder, so a file that "../x"
  // puts beside the voice folder would show as well.
  const auto before = treeOf(storage.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    AppBuilder::removeVoiceAssets();
    GameGlobs::setIsVoiceHelpsEnabled(false);
    server.serve(ARCHIVE_EN, c.reply());
    pellowin::testing::TraceCapture traces;

    // true asks for the archive although the folder is complete; without it the folder would load
    // from disk and the server would not be asked.
    AppBuilder::getLocalizationSounds("en", true);  // a new version on the server
    ASSERT_TRUE(pumpUntil([&] { return !AppBuilder::isDownloadRunning("en"); }));
    EXPECT_TRUE(traces.contains(c.trace));
    // The game goes on: the load step takes the old, complete folder.
    ASSERT_TRUE(pumpUntil([&] { return voiceFound() && GameGlobs::isVoiceHelpsEnabled(); }));
    EXPECT_EQ(treeOf(storage.path()), before);
  }
}

TEST_F(HostileVoiceServer, AVersionsAnswerThatIsNoObjectSavesAndDownloadsNothing) {
  struct Case {
    const char* label;
    std::function<Reply()> reply;
  };
  // A valid object that lists the language; 70 << 10 is 71,680 characters of padding, above the
  // 65,536 of 64 KiB, so size alone refuses it.
  const std::string big = json({{"en", "1"}, {"padding", std::string(70 << 10, 'x')}}).dump();
  const std::string whole = json({{"en", "1"}}).dump();
  // 2 x 32,000 brackets and 7 other characters make 64,007 bytes, just under 64 KiB: the depth has
  // to refuse this body, not the size limit.
  const std::string deep = "{\"en\":" + std::string(32000, '[') + std::string(32000, ']') + "}";
  // The bodies of the first two rows are valid versions objects, so the status alone must refuse
  // them.
  const Case cases[] = {
      {"status 404", [] { return Reply::text("{\"en\":\"1\"}", 404); }},
      {"status 500", [] { return Reply::text("{\"en\":\"1\"}", 500); }},
      {"an HTML page", [] { return Reply::htmlPage(); }},
      {"a truncated body", [&] { return Reply::text(whole.substr(0, whole.size() - 3)); }},
      {"a body cut by a reset connection",
       [&] {
         Reply reply = Reply::text(whole);
         reply.cutAfter = 4;
         return reply;
       }},
      {"a list", [] { return Reply::text("[\"en\"]"); }},
      {"null", [] { return Reply::text("null"); }},
      {"over 64 KiB", [&] { return Reply::text(big); }},
      {"nested 32,000 deep", [&] { return Reply::text(deep); }},
      {"a server that never answers",
       [] {
         Reply reply;
         reply.hang = true;
         return reply;
       }},
  };
  serveArchive(ARCHIVE_EN, voiceArchive(74).bytes());
  const auto before = treeOf(storage.path());
  int checks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    server.serve(VERSIONS, c.reply());
    pellowin::testing::TraceCapture traces;
    EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
    ++checks;
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount(VERSIONS) == checks; }));
    // The server can count a request before the game has dealt with the answer. Waiting for the
    // text puts the checks below after the refusal, and lets the next case start a check of its
    // own.
    ASSERT_TRUE(pumpUntil([&] { return traces.contains("the server gave no versions object"); }));
    EXPECT_EQ(treeOf(storage.path()), before);
    EXPECT_TRUE(AppBuilder::isVoiceSoundsUpdatePending());  // the next screen change tries again
  }
  EXPECT_EQ(server.requestCount(ARCHIVE_EN), 0);
  // A good answer afterwards is taken, whatever the failed ones left in the main store.
  serveVersions({{"en", "1"}});
  EXPECT_EQ(AppBuilder::voiceSoundsForLangState("en"), VoicePromptState::Undefined);
  ASSERT_TRUE(pumpUntil([&] { return voiceFound(); }));
  EXPECT_EQ(localVersions(), json({{"en", "1"}}));
}

TEST_F(HostileVoiceServer, EveryProbeAnswersOnceThroughItsOwnCallback) {
  struct Case {
    const char* label;
    // A function, because the last row changes the configured address and not a reply. That row
    // has to stay last: later rows would no longer reach the loopback server.
    std::function<void()> serve;
    bool online;
  };
  const Case cases[] = {
      {"status 200", [&] { server.serve(PROBE, Reply::text("ok")); }, true},
      {"an HTML page with status 200", [&] { server.serve(PROBE, Reply::htmlPage()); }, true},
      {"status 404", [&] { server.serve(PROBE, Reply::text("no", 404)); }, false},
      {"status 500", [&] { server.serve(PROBE, Reply::text("no", 500)); }, false},
      {"a redirect", [&] { server.serve(PROBE, Reply::text("moved", 302)); }, false},
      {"a server that never answers",
       [&] {
         Reply reply;
         reply.hang = true;
         server.serve(PROBE, reply);
       },
       false},
      {"a refused connection",
       [&] { GameConfig::init(std::make_shared<PreloaderLogo>(server.refusingUrl("/"))); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    c.serve();
    // Lists rather than flags, so a second answer to the same probe would be seen. The callbacks
    // write into them by reference, so they must live until the answers are in.
    std::vector<bool> answers[3];
    for (auto& answer : answers) ServerProcessor::isConnection([&answer](bool online) { answer.push_back(online); });
    for (const auto& answer : answers) EXPECT_TRUE(answer.empty());  // never inside the call
    ASSERT_TRUE(pumpUntil([&] { return !answers[0].empty() && !answers[1].empty() && !answers[2].empty(); }));
    // The condition cannot come true, so this pumps for the full limit of 100 and gives a surplus
    // answer time to arrive; the result does not matter.
    pumpUntil([] { return false; }, 100);
    for (const auto& answer : answers) EXPECT_EQ(answer, std::vector<bool>{c.online});
  }
}

TEST_F(HostileVoiceServer, WithoutAConnectionTheVoiceSwitchOnCheckHearsFalse) {
  // The settings box and the language list show the connection notice on this answer.
  ServerProcessor::setHttpClient({});
  bool answered = false;
  // Starts as true, so the false expected below can only come from the callback.
  bool online = true;
  ServerProcessor::isConnection([&](bool value) {
    answered = true;
    online = value;
  });
  ASSERT_TRUE(pumpUntil([&] { return answered; }));
  EXPECT_FALSE(online);
}
