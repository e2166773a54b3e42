/*
 * Builds a private world for each voice download test: small generated WAV sounds, packed as an
 * archive or written to a folder, and game services pointed at a loopback server and temporary
 * folders. Those services are static and outlive a test, so SetUp and TearDown both reset them.
 * Tests then serve versions and archives, start a download and wait in pumpUntil or settle, which
 * run the queued main-thread work on the test's own thread. The remaining helpers read or write
 * the local versions copy and look at the folders that result.
 */
#include "tests/game/view/core/VoiceServerFixture.h"

#include <sndfile.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "game/GameGlobs.h"
#include "game/PreloaderLogo.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/FileProcessor.h"
#include "game/core/processors/ServerProcessor.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/tools/ZipLoader.h"
#include "game/view/core/AppBuilder.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/GameTestSupport.h"

namespace fs = std::filesystem;

namespace game::support {

// Index 0 gives "well_done", the name voiceFound looks for by default, so "voice_00" never occurs:
// a count of 3 gives well_done, voice_01, voice_02. A count of 0 gives an empty list.
std::vector<std::string> voiceNames(std::size_t count) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < count; ++i) {
    // Room for the longest result: 6 characters of prefix, up to 20 digits of a 64-bit index and
    // the terminator make 27.
    char name[32];
    std::snprintf(name, sizeof name, "voice_%02zu", i);
    names.push_back(i == 0 ? "well_done" : name);
  }
  return names;
}

// The tag shifts the tone, 201.0 for tag 1 and 202.0 for tag 2, so archives with different tags
// hold different bytes under the same names.
std::vector<std::uint8_t> voiceSound(int tag) {
  const int rate = engine::Sound::DEFAULT_RATE;
  return engine::test::encode(engine::test::sine(200.0 + tag, 0.01, rate, 0.2f), 1, rate,
                              SF_FORMAT_WAV | SF_FORMAT_PCM_16);
}

engine::testing::ZipTestArchive voiceArchive(std::size_t count, int tag) {
  engine::testing::ZipTestArchive archive;
  // Encoded once and shared, so the entries of one archive differ in name only.
  const std::vector<std::uint8_t> sound = voiceSound(tag);
  for (const std::string& name : voiceNames(count)) archive.add(name + ".wav", sound);
  return archive;
}

void writeVoiceFolder(const fs::path& folder, std::size_t count, int tag) {
  fs::create_directories(folder);
  const std::vector<std::uint8_t> sound = voiceSound(tag);
  for (const std::string& name : voiceNames(count)) {
    // Binary mode keeps the sound bytes as they are on platforms that translate line ends in text
    // mode.
    std::ofstream out(folder / (name + ".wav"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(sound.data()), static_cast<std::streamsize>(sound.size()));
  }
}

// Even added up, the probe, versions and archive totals come to 6000 ms, well under the 20000 ms
// default cap of pumpUntil, so a wait can outlast a server that hangs. Limits not set here keep
// their defaults.
ServerProcessor::Limits quickLimits() {
  ServerProcessor::Limits quick;
  quick.connectTimeoutMs = 2000;
  quick.probeTotalMs = 1500;
  quick.versionsTotalMs = 1500;
  quick.archiveTotalMs = 3000;
  return quick;
}

void VoiceServerFixture::SetUp() {
  // The reset comes first, so that it cannot undo the directories, client and limits set below.
  resetAllServices(storage.path());
  // An installed tree with the folders the stores queue, all empty: nothing but voices loads.
  for (const char* folder : {"assets/data", "assets/baseSounds", "base"}) fs::create_directories(installed / folder);
  AppBuilder::setDirectories(installed.path(), storage.path());
  GameConfig::init(std::make_shared<PreloaderLogo>(server.url("/")));
  ServerProcessor::setHttpClient(client);
  ServerProcessor::setLimits(quickLimits());
  SoundProcessor::init(AppBuilder::soundsAssets());
  GameGlobs::setAssets(AppBuilder::assetManager());
  // Only the probe is answered from the start; a test adds the versions list and archives it
  // needs.
  server.serve(PROBE, Reply::text("online"));
}

void VoiceServerFixture::TearDown() {
  // The client is shared with ServerProcessor, so it is stopped explicitly here, while the server
  // and both temporary folders still exist; members are destroyed only after TearDown.
  client->shutdown();
  resetAllServices();  // no unpack or save lands in the storage folder once it goes
}

void VoiceServerFixture::writeLocalVersions(const nlohmann::json& versions) {
  // A failed ASSERT leaves only this helper; the calling test body goes on.
  ASSERT_TRUE(FileProcessor::saveToFile(GameConfig::versionPath(), versions));
  FileProcessor::flush();  // on disk, as tests that look at the folder expect
}

void VoiceServerFixture::writeLocalVersionsBytes(const std::vector<std::uint8_t>& bytes) {
  FileProcessor::flush();  // no earlier save lands over these bytes
  // An ofstream does not create missing folders. Writing past FileProcessor lets a test plant
  // content that the game would not save itself.
  fs::create_directories(storage / "versions");
  std::ofstream out(storage / GameConfig::versionPath(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An empty optional means that there is no versions copy at all.
std::optional<nlohmann::json> VoiceServerFixture::localVersions() const {
  // What the game last saved, whether or not its writer has put it on disk yet.
  if (!FileProcessor::isFileExisted(GameConfig::versionPath())) return std::nullopt;
  return FileProcessor::loadFromFile(GameConfig::versionPath());
}

// Counts direct children, files and folders alike, without descending. A missing folder sets ec
// and yields the end iterator, so the result is 0 and nothing is thrown.
std::size_t VoiceServerFixture::entriesIn(const fs::path& folder) const {
  std::error_code ec;
  std::size_t n = 0;
  for (auto it = fs::directory_iterator(folder, ec); it != fs::directory_iterator(); it.increment(ec)) ++n;
  return n;
}

bool VoiceServerFixture::voiceFound(const std::string& name) const { return SoundProcessor::isSound(name); }

// The condition is checked after each drain, so it sees the effects of callbacks that have just
// run. Once the time is up it is checked a last time without a drain; with maxMs 0 that is the
// only check.
bool VoiceServerFixture::pumpUntil(const std::function<bool()>& done, int maxMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (std::chrono::steady_clock::now() < deadline) {
    engine::MainThreadQueue::drain();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return done();
}

bool VoiceServerFixture::settle(int quietMs) {
  const bool idle = pumpUntil([] { return !AppBuilder::isDownloadRunning("en") && !AppBuilder::isDownloadRunning("de"); });
  // The condition never holds, so this keeps draining for the whole quiet time and late callbacks
  // still get to run. The result comes from the first wait alone: false if "en" or "de" was still
  // downloading at its cap.
  pumpUntil([] { return false; }, quietMs);
  return idle;
}

}  // namespace game::support
