#pragma once
// The voice-prompt services against a loopback server: the real AppBuilder with its main,
// sound and voice stores over an empty installed tree, private storage in a temporary folder,
// an HTTP client of its own and short time limits. Archives of real (tiny) sounds, and
// waits that drain the main thread until the work in flight has settled.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "game/core/processors/ServerProcessor.h"
#include "tests/engine/zip/ZipTestArchive.h"
#include "tests/game/view/core/VoiceServerPaths.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace game::support {

using Reply = pellowin::testing::LoopbackServer::Reply;

// A picture of the installed tree, for a voice folder or archive that holds no sounds.
constexpr const char* LOGO_PICTURE = "androidAssets/logo/assets/logo_en.png";

// "well_done", then "voice_01" ... : the base names of a voice folder's sounds.
std::vector<std::string> voiceNames(std::size_t count);
// A short sound file that the sound store decodes; tag makes files of two archives differ.
std::vector<std::uint8_t> voiceSound(int tag);
// count sounds named as voiceNames, as ".wav" entries.
engine::testing::ZipTestArchive voiceArchive(std::size_t count, int tag = 1);
// Time limits short enough for tests of hanging servers.
ServerProcessor::Limits quickLimits();
// Writes the same files into storage/folder.
void writeVoiceFolder(const std::filesystem::path& folder, std::size_t count, int tag = 1);

class VoiceServerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void serveVersions(const nlohmann::json& versions) { server.serve(VERSIONS, Reply::text(versions.dump())); }
  void serveArchive(const std::string& path, const std::vector<std::uint8_t>& bytes, int delayMs = 0) {
    server.serve(path, Reply::zip(bytes, delayMs));
  }
  // The local versions copy, written as the game writes it (framed), or raw bytes.
  void writeLocalVersions(const nlohmann::json& versions);
  void writeLocalVersionsBytes(const std::vector<std::uint8_t>& bytes);
  std::optional<nlohmann::json> localVersions() const;
  std::filesystem::path voiceFolder(const std::string& lang) const { return storage / ("localizationSounds/" + lang); }
  std::size_t entriesIn(const std::filesystem::path& folder) const;
  bool voiceFound(const std::string& name = "well_done") const;

  // Drains the main thread until done() holds; false after a generous cap.
  bool pumpUntil(const std::function<bool()>& done, int maxMs = 20000);
  // Until the requests so far are answered and no download or load is running any more.
  bool settle(int quietMs = 150);

  pellowin::testing::LoopbackServer server;
  pellowin::testing::TempFolder storage;
  pellowin::testing::TempFolder installed;
  std::shared_ptr<engine::HttpClient> client = std::make_shared<engine::HttpClient>();
};

}  // namespace game::support
