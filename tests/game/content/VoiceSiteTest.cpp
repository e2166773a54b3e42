// The voice-prompt site the build writes (build/<config>/voice-server), read as the game reads
// it: the probe page and the versions object at the configured addresses, and for every
// language with texts an archive at the address the game asks for, which the game's unpacker
// accepts as a complete voice folder. The site holds nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ContentFiles.h"
#include "engine/storage/FileStorage.h"
#include "engine/zip/ArchiveUnpacker.h"
#include "game/PreloaderLogo.h"
#include "game/configs/GameConfig.h"
#include "game/tools/VoiceSoundRules.h"
#include "tests/support/FileContent.h"
#include "tests/support/TempFolder.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

constexpr const char* BASE = "http://127.0.0.1:9/";

class VoiceSite : public ::testing::Test {
 public:
  // Every language with a localization file.
  static std::vector<std::string> languagesWithTexts() {
    std::vector<std::string> codes;
    for (const auto& file : fs::directory_iterator(content::ContentFiles::dataDirectory() / "localization")) {
      if (file.path().extension() == ".json") codes.push_back(file.path().stem().string());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
  }

 protected:
  void SetUp() override { GameConfig::init(std::make_shared<PreloaderLogo>(BASE)); }

  // The site's file behind a server address.
  static std::string sitePath(const std::string& address) {
    EXPECT_EQ(address.rfind(BASE, 0), 0u) << address;
    return address.substr(std::string(BASE).size());
  }
  static fs::path siteFile(const std::string& address) { return fs::path(PELLOWIN_VOICE_SITE_DIR) / sitePath(address); }
};

// An entry counts when it is there and not null, false, 0 or the empty text.
bool isPresent(const nlohmann::json& entry) {
  if (entry.is_null() || entry == false || entry == 0) return false;
  return !(entry.is_string() && entry.get<std::string>().empty());
}

}  // namespace

TEST_F(VoiceSite, OffersTheProbePage) {
  const fs::path probe = siteFile(GameConfig::connectionControl());
  ASSERT_TRUE(fs::is_regular_file(probe)) << probe;
  EXPECT_GT(fs::file_size(probe), 0u);
}

TEST_F(VoiceSite, VersionsObjectListsEverySelectableLanguageAndEachListedOneHasItsArchive) {
  const nlohmann::json versions = content::ContentFiles::load(siteFile(GameConfig::versionControl()));
  ASSERT_TRUE(versions.is_object());
  for (const std::string& lang : GameConfig::supportedLanguages()) {
    EXPECT_TRUE(versions.contains(lang) && isPresent(versions[lang])) << lang;
  }
  for (const auto& [lang, version] : versions.items()) {
    EXPECT_TRUE(version.is_number() || version.is_string()) << lang;
    EXPECT_TRUE(fs::is_regular_file(siteFile(GameConfig::getLocalizationSoundsPath(lang)))) << lang;
  }
}

TEST_F(VoiceSite, HoldsExactlyTheProbeTheVersionsAndTheArchiveOfEveryLanguageWithTexts) {
  std::set<std::string> expected = {sitePath(GameConfig::connectionControl()), sitePath(GameConfig::versionControl())};
  std::set<std::string> archives;
  for (const std::string& lang : languagesWithTexts()) archives.insert(sitePath(GameConfig::getLocalizationSoundsPath(lang)));
  EXPECT_EQ(archives.size(), 22u) << "each language with texts has an archive of its own";
  expected.insert(archives.begin(), archives.end());

  std::set<std::string> present;
  for (const auto& file : fs::recursive_directory_iterator(PELLOWIN_VOICE_SITE_DIR)) {
    if (!file.is_directory()) present.insert(fs::relative(file.path(), PELLOWIN_VOICE_SITE_DIR).string());
  }
  EXPECT_EQ(present, expected);
}

// One case per language, so that the unpacks (each file written and synced) run side by side.
class VoiceSiteArchive : public VoiceSite, public ::testing::WithParamInterface<std::string> {};

TEST_P(VoiceSiteArchive, UnpacksAsACompleteVoiceFolder) {
  const std::string lang = GetParam();
  const std::string address = GameConfig::getLocalizationSoundsPath(lang);
  const std::vector<std::uint8_t> bytes = pellowin::testing::readFileBytes(siteFile(address));
  ASSERT_FALSE(bytes.empty()) << address;

  pellowin::testing::TempFolder storageRoot;
  const engine::FileStorage storage(storageRoot.path().string());
  const std::string folder = GameConfig::localizationSoundsPath() + "/" + lang + "/";
  // With the game's own rules for voice archives: the generated prompts fit them.
  const engine::UnpackResult result = engine::ArchiveUnpacker::unpackFlat(
      bytes, storage, folder, VoiceSoundRules::unpackLimits(bytes.size()), VoiceSoundRules::entryRules());
  EXPECT_TRUE(result.ok) << address << ": " << result.message;
  EXPECT_EQ(storage.list(folder).size(), 74u);
}

INSTANTIATE_TEST_SUITE_P(EveryLanguageWithTexts, VoiceSiteArchive, ::testing::ValuesIn(VoiceSite::languagesWithTexts()),
                         [](const ::testing::TestParamInfo<std::string>& paramInfo) {
                           std::string name = paramInfo.param;
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name;
                         });
