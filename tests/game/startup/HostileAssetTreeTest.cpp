// The real start-up on a copy of the installed asset tree with one hostile file added: the
// file is refused with a trace naming it, and the child still reaches the main menu.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <new>

#include "engine/assets/AssetStore.h"
#include "tests/game/GameLaunch.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

void writePng(const fs::path& file, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
  EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(s);
}

std::string regionsAtlas(const std::string& image, const std::string& x) {
  return R"({"image": ")" + image + R"(", "regions": [{"name": "hostileRegion", "x": )" + x +
         R"(, "y": 0, "width": 8, "height": 8}]})";
}

// The installed tree, linked file by file so that a copy costs no disk: rows only add
// files, never write into a linked one.
class HostileAssetTree : public ::testing::Test {
 protected:
  pellowin::testing::TempFolder installed;
  support::GameLaunch game;

  void SetUp() override {
    fs::remove_all(installed.path());
    fs::copy(support::installedDirectory(), installed.path(),
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
    game.setInstalledDirectory(installed.path());
  }
  void TearDown() override { engine::AssetStore::setDecodeFaultForTests({}); }
  fs::path data() const { return installed.path() / "assets/data"; }
  fs::path base() const { return installed.path() / "androidAssets/base/assets"; }
};

}  // namespace

TEST_F(HostileAssetTree, EachHostileFileIsTracedAndTheMainMenuAppears) {
  struct Case {
    const char* what;
    std::function<bool()> make;  // false: the row does not apply here
    std::string traced;
  };
  // An atlas of its own, on a 16 x 16 page, with one region at that x.
  auto regionAt = [&](std::string x) {
    return [this, x] {
      writePng(base() / "hostileRegions.png", 16, 16);
      writeText(base() / "hostileRegions.atlas.json", regionsAtlas("hostileRegions.png", x));
      return true;
    };
  };
  const std::vector<Case> cases = {
      {"an atlas whose image names a folder",
       [&] {
         fs::create_directories(base() / "hostileFolder.png");
         writeText(base() / "hostileFolder.atlas.json", regionsAtlas("hostileFolder.png", "0"));
         return true;
       },
       "hostileFolder.atlas.json\": \"" + (base() / "hostileFolder.png").string() + "\" is not a regular file"},
      {"an atlas region at x = 2147483647", regionAt("2147483647"), "region \"hostileRegion\" lies outside the page"},
      {"an atlas region at x = 1e10", regionAt("1e10"), "region \"hostileRegion\" lies outside the page"},
      {"an image over 8192 pixels a side",
       [&] {
         writePng(base() / "hostileWide.png", 1, 8193);
         return true;
       },
       "hostileWide.png\": the picture is 1 x 8193 pixels"},
      {"a JSON data file over 4 MiB",
       [&] {
         writeText(data() / "hostileBig.json", "[" + std::string((4u << 20) + 1, ' ') + "]");
         return true;
       },
       "hostileBig.json\": it holds"},
      {"an unreadable folder",
       [&] {
         if (::geteuid() == 0) return false;  // permissions do not apply to root
         writeText(data() / "hostileLocked/hidden.json", "{}");
         fs::permissions(data() / "hostileLocked", fs::perms::none);
         return true;
       },
       "hostileLocked\": cannot list the folder"},
      {"a data file whose decoding throws std::bad_alloc",
       [&] {
         writeText(data() / "hostileThrow.json", "{}");
         engine::AssetStore::setDecodeFaultForTests([](const std::string& item) {
           if (item.find("hostileThrow") != std::string::npos) throw std::bad_alloc();
         });
         return true;
       },
       "hostileThrow.json\": decoding threw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    if (!c.make()) continue;
    pellowin::testing::TraceCapture traces;
    ASSERT_TRUE(game.launchToMainMenu(960, 540, false));
    EXPECT_TRUE(traces.contains(c.traced)) << c.traced;
    EXPECT_TRUE(game.isMainMenuBuilt());
    game.shutDown();
    std::error_code ec;
    fs::permissions(data() / "hostileLocked", fs::perms::owner_all, ec);  // so that the copy can go
  }
}
