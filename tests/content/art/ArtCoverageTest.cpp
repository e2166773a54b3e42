// Checks the installed pictures against what the game looks up: every texture name in the
// folder the screen loads it from, at a size its layout can use; the frame sequences with
// enough frames and no other texture under their prefix; and the main menu's and the
// settings screen's controls clear of one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ArtTreeReader.h"

namespace fs = std::filesystem;
using arttest::Size;
using arttest::Tree;

namespace {

const char* const LANGUAGES[] = {"en", "de", "fr", "es", "it", "pt", "nl", "fi", "ru", "ar",
                                 "zh-CN", "zh-TW", "ja", "ko", "vi", "tr", "bg", "hy", "lv", "az"};

const Tree& installed() {
  static const Tree tree = arttest::readTree(fs::path(PELLOWIN_APP_DIR) / "androidAssets");
  return tree;
}

const Size* find(const std::string& folder, const std::string& name) {
  const auto f = installed().find(folder);
  if (f == installed().end()) return nullptr;
  const auto t = f->second.find(name);
  return t == f->second.end() ? nullptr : &t->second;
}

// A still picture: its size must lie within [min, max].
struct Still {
  const char* folder;
  std::string name;
  int minW, minH, maxW, maxH;
};

// Sizes: buttons stay within the room their layout leaves, props stay props.
std::vector<Still> stills() {
  std::vector<Still> s = {
      // base set, loaded once: the back button of every menu and game screen, the notices'
      // close button, panel and check boxes, the transition overlay's toy mouse
      {"base", "back_btn", 80, 80, 220, 220},
      {"base", "back_btn_pressed", 80, 80, 220, 220},
      {"base", "close_btn", 60, 60, 200, 200},
      {"base", "close_btn_pressed", 60, 60, 200, 200},
      {"base", "check_box", 100, 100, 240, 240},  // boxes stand 250 apart, labels start 170 to the right
      {"base", "check_box_pressed", 100, 100, 240, 240},
      {"base", "message_panel", 720, 620, 1200, 900},  // holds the 700 × 600 message box
      {"base", "loadingMouse", 200, 120, 800, 400},
      // main menu
      {"mainMenu", "play_btn", 300, 120, 700, 260},
      {"mainMenu", "play_btn_pressed", 300, 120, 700, 260},
      {"mainMenu", "btn_oval", 300, 100, 600, 200},
      {"mainMenu", "btn_oval_pressed", 300, 100, 600, 200},
      {"mainMenu", "settings_btn", 90, 90, 200, 200},
      {"mainMenu", "settings_btn_pressed", 90, 90, 200, 200},
      {"mainMenu", "thanks_btn", 300, 70, 450, 160},  // label 32 px, field 80 narrower than the picture
      {"mainMenu", "thanks_btn_pressed", 300, 70, 450, 160},
      // intro movie
      {"introMovie", "skip_btn", 150, 60, 500, 160},
      // credits: both pictures 140 design px above the bottom edge
      {"specialThanks", "special_bee", 150, 120, 600, 280},
      {"specialThanks", "special_dragonfly", 150, 120, 600, 280},
      // butterfly's water and cat's mouse, shown over the scene
      {"butterfly", "waterCap", 60, 40, 400, 300},
      {"cat", "mouseImg", 60, 40, 400, 300},
  };
  for (const char* code : LANGUAGES) {
    // first loading screen and main menu: hangs from design y 94, above the loading text at 330
    s.push_back({"logo", std::string("logo_") + code, 400, 120, 1400, 236});
    // language list: flags on a 311 × 298 grid
    s.push_back({"languageMenu", std::string("btn_") + code, 150, 150, 311, 298});
    s.push_back({"languageMenu", std::string("btn_") + code + "_active", 150, 150, 311, 298});
  }
  return s;
}

// A backdrop: the picture's anchor point (fx, fy as fractions of its size) stands at design
// point (x, y); the picture must then cover the design canvas from coverTop down.
struct Backdrop {
  const char* folder;
  const char* name;
  double x, y, fx, fy;
  double coverTop = 0;
};

const Backdrop BACKDROPS[] = {
    {"preloader", "preloaderBG", 960, 540, 0.5, 0.5},         // first loading screen
    {"mainMenu", "mainMenuBG", 960, 540, 0.5, 0.5},           // main menu
    {"choiceMenu", "choiceAnimalsBG", 960, 540, 0.5, 0.5},    // choice of animals
    {"languageMenu", "languageMenuBG", 960, 540, 0.5, 0.5},   // language screen
    {"common", "marketBG", 960, 540, 0.5, 0.5},               // settings, final and credits screens
    {"butterfly", "butterflyScreenBG", 960, 540, 0.5, 0.5},   // game screens from here on
    {"cat", "catScreenBG", 960, 540, 0.5, 0.5},
    {"dog", "dogScreenBG", 960, 540, 0.5, 0.5},
    {"fish", "fishScreenBG", 960, 540, 0.5, 0.5},
    {"frog", "frogScreenBG", 960, 540, 0.5, 0.5},
    {"pecker", "peckerScreenBG", 960, 540, 0.5, 0.5},
    {"pigCow", "pigCowScreenBG", 960, 540, 0.5, 0.5},
    {"rabbit", "rabbitScreenBG", 960, 540, 0.5, 0.5},
    {"sheep", "sheepScreenBG", 960, 540, 0.5, 0.5},
    {"mouse", "mouseScreenBG", 943, 335, 0.5, 0.5},           // centred off the middle
    {"hamster", "hamsterScreenBG", 1241, 222, 0.5, 0.5},
    {"spider", "spiderScreenBG", 960, 540, 0.5, 0.5},
    {"spider", "spiderSecondScreenBG", 960, 540, 0.5, 0.5},
    {"bee", "beeBG", 960, 0, 0.5, 0},                          // hang from the top middle
    {"bee", "beeSecondBG", 960, 0, 0.5, 0},
    {"bee", "beeScreenBG", 960, 0, 0.5, 0},
    {"ladybug", "ladybugBG", 960, 0, 0.5, 0},
    {"ladybug", "ladybugSecondBG", 960, 0, 0.5, 0},
    {"ladybug", "ladybugScreenBG", 960, 216, 0.5, 0, 216},    // hangs from design y 216
};

// A frame sequence looked up by prefix.
struct Sequence {
  const char* folder;
  const char* prefix;
  int minFrames;
  int exactW = 0, exactH = 0;  // 0: any, but the same for every frame
};

const Sequence SEQUENCES[] = {
    {"base", "loadingMouseKey", 2},             // transition overlay, all frames cycle
    {"base", "helpParticles", 8, 512, 512},     // help hint, scaled by size / 512
    {"choiceMenu", "smoke", 32},                // "SmokeScenario" loops frames 0 to 31
    {"dog", "flower01", 11},                    // "flowerBloomsScenario" runs frames 0 to 10
    {"dog", "flower02", 11},
    {"dog", "flower03", 11},
};

std::vector<std::string> namesWithPrefix(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> out;
  const auto f = installed().find(folder);
  if (f == installed().end()) return out;
  for (const auto& [name, size] : f->second) {
    if (name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  return out;
}

}  // namespace

TEST(ArtCoverage, TheInstalledTreeExists) {
  ASSERT_FALSE(installed().empty()) << "nothing under " << PELLOWIN_APP_DIR << "/androidAssets";
  // The final screen loads "animals/"; the folder must exist even with nothing in it.
  EXPECT_TRUE(fs::is_directory(fs::path(PELLOWIN_APP_DIR) / "androidAssets/animals/assets"));
}

TEST(ArtCoverage, EveryStillIsThereAtAPlausibleSize) {
  for (const Still& s : stills()) {
    SCOPED_TRACE(std::string(s.folder) + "/" + s.name);
    const Size* size = find(s.folder, s.name);
    ASSERT_NE(size, nullptr) << "missing";
    EXPECT_GE(size->width, s.minW);
    EXPECT_GE(size->height, s.minH);
    EXPECT_LE(size->width, s.maxW);
    EXPECT_LE(size->height, s.maxH);
  }
}

TEST(ArtCoverage, PressedPicturesMatchTheirNormalOnes) {
  // A button swaps pictures in place, so both must be the same size.
  for (const auto& [folder, textures] : installed()) {
    for (const auto& [name, size] : textures) {
      const std::regex pressed("(.*)_(pressed|active)");
      std::smatch m;
      if (!std::regex_match(name, m, pressed)) continue;
      const Size* normal = find(folder, m[1]);
      ASSERT_NE(normal, nullptr) << folder << "/" << name << " has no normal picture";
      EXPECT_EQ(normal->width, size.width) << folder << "/" << name;
      EXPECT_EQ(normal->height, size.height) << folder << "/" << name;
    }
  }
}

TEST(ArtCoverage, BackdropsCoverTheCanvasWhereTheyArePlaced) {
  for (const Backdrop& b : BACKDROPS) {
    SCOPED_TRACE(std::string(b.folder) + "/" + b.name);
    const Size* size = find(b.folder, b.name);
    ASSERT_NE(size, nullptr) << "missing";
    const double left = b.x - b.fx * size->width, top = b.y - b.fy * size->height;
    EXPECT_LE(left, 0);
    EXPECT_LE(top, b.coverTop);
    EXPECT_GE(left + size->width, 1920);
    EXPECT_GE(top + size->height, 1080);
  }
}

TEST(ArtCoverage, TheSharedBackgroundIsAJpeg) {
  // Looked up as the single file "common/assets/marketBG.jpg".
  EXPECT_TRUE(fs::is_regular_file(fs::path(PELLOWIN_APP_DIR) / "androidAssets/common/assets/marketBG.jpg"));
  // Logos are enqueued one by one as "logo/assets/logo_<code>.png", so none may hide in an atlas.
  for (const char* code : LANGUAGES) {
    EXPECT_TRUE(fs::is_regular_file(fs::path(PELLOWIN_APP_DIR) / "androidAssets/logo/assets" /
                                    (std::string("logo_") + code + ".png")))
        << code;
  }
}

TEST(ArtCoverage, SequencesHaveTheirFramesInOrder) {
  const std::regex frame("(.*)_([0-9]{4})");
  for (const Sequence& s : SEQUENCES) {
    SCOPED_TRACE(std::string(s.folder) + "/" + s.prefix);
    const std::vector<std::string> names = namesWithPrefix(s.folder, s.prefix);
    ASSERT_GE(static_cast<int>(names.size()), s.minFrames);
    // Sorted by name (as the store sorts them) the frames run 0000, 0001, ... without a gap.
    for (std::size_t i = 0; i < names.size(); ++i) {
      std::smatch m;
      ASSERT_TRUE(std::regex_match(names[i], m, frame)) << names[i] << " shares the prefix";
      EXPECT_EQ(m[1].str(), s.prefix) << names[i] << " shares the prefix";
      EXPECT_EQ(std::stoi(m[2].str()), static_cast<int>(i)) << names[i];
    }
    const Size first = *find(s.folder, names.front());
    for (const std::string& n : names) {
      EXPECT_EQ(find(s.folder, n)->width, first.width) << n;
      EXPECT_EQ(find(s.folder, n)->height, first.height) << n;
    }
    if (s.exactW) {
      EXPECT_EQ(first.width, s.exactW);
      EXPECT_EQ(first.height, s.exactH);
    }
  }
}

TEST(ArtCoverage, NoOtherTextureSharesASequencePrefixWhereItIsLookedUp) {
  // A look-up searches the base set and the current screen's folder together, so a prefix
  // taken in the base set is taken in every folder, and a folder's own in the base set too.
  for (const Sequence& s : SEQUENCES) {
    std::vector<std::string> searched = {s.folder};
    if (std::string(s.folder) == "base") {
      for (const auto& entry : installed()) searched.push_back(entry.first);
    } else {
      searched.push_back("base");
    }
    for (const std::string& folder : searched) {
      for (const std::string& name : namesWithPrefix(folder, s.prefix)) {
        EXPECT_TRUE(folder == s.folder && std::regex_match(name, std::regex(std::string(s.prefix) + "_[0-9]{4}")))
            << folder << "/" << name << " collides with the sequence " << s.prefix;
      }
    }
  }
}

TEST(ArtCoverage, NoTextureNameIsInTwoFoldersLoadedTogether) {
  // The base set and a screen's folder are searched together; a name in both is ambiguous.
  const auto base = installed().find("base");
  ASSERT_NE(base, installed().end());
  for (const auto& [folder, textures] : installed()) {
    if (folder == "base") continue;
    for (const auto& [name, size] : textures) EXPECT_EQ(base->second.count(name), 0u) << folder << "/" << name;
  }
}

namespace {

struct Box {
  const char* what;
  double x0, y0, x1, y1;
};

Box centred(const char* what, const Size& s, double cx, double cy) {
  return {what, cx - s.width / 2.0, cy - s.height / 2.0, cx + s.width / 2.0, cy + s.height / 2.0};
}

bool overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

}  // namespace

TEST(ArtLayout, MainMenuControlsAndLogoDoNotOverlap) {
  const Size* logo = find("logo", "logo_en");
  const Size* play = find("mainMenu", "play_btn");
  const Size* oval = find("mainMenu", "btn_oval");
  const Size* settings = find("mainMenu", "settings_btn");
  const Size* thanks = find("mainMenu", "thanks_btn");
  ASSERT_TRUE(logo && play && oval && settings && thanks);
  const std::vector<Box> boxes = {
      {"logo", 960 - logo->width / 2.0, 94, 960 + logo->width / 2.0, 94.0 + logo->height},
      centred("play", *play, 610, 560),
      centred("languages", *oval, 1460, 434),
      centred("settings", *settings, 1310, 970),
      centred("credits", *thanks, 980, 988),
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(overlap(boxes[i], boxes[j])) << boxes[i].what << " and " << boxes[j].what;
    }
  }
}

TEST(ArtLayout, SettingsBoxesStayLeftOfTheirLabelsAndApart) {
  const Size* box = find("base", "check_box");
  ASSERT_NE(box, nullptr);
  EXPECT_LT(530 + box->width / 2.0, 700) << "labels start at design x 700";
  EXPECT_LT(box->height, 250) << "the boxes stand 250 design px apart";
}

TEST(ArtLayout, NoticeCloseButtonSitsOnThePanel) {
  // The close button's centre (1390, 224) should touch the panel, which is centred on the canvas.
  const Size* panel = find("base", "message_panel");
  ASSERT_NE(panel, nullptr);
  const Box p = centred("panel", *panel, 960, 540);
  EXPECT_GE(1390, p.x1 - 80);
  EXPECT_LE(1390, p.x1 + 40);
  EXPECT_GE(224, p.y0 - 40);
  EXPECT_LE(224, p.y0 + 100);
}
