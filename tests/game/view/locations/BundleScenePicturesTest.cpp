#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BundleClip.h"
#include "engine/display/Image.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "game/GameConst.h"
#include "game/configs/AnimalTable.h"
#include "game/core/controllers/LocationsDataController.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

// Every screen that plays an animation bundle, reached from the main menu through the overlay
// as the menu, the intro and the map reach it.
struct BundleScene {
  std::string name;
  std::string modelKey;  // the screen's
  std::string request;   // the next state the main menu asks the overlay for
  bool fillsTheWindow = false;  // its bundle alone covers the whole window
  // Drawn at its pages' size or larger at every window size below, so its pages keep every
  // pixel; the others keep fewer below 1920 x 1080, which is the memory the shrink saves.
  bool keepsWholePages = false;
  bool completesAnimals = false;  // the map shows awake animals only for completed ones
};

void PrintTo(const BundleScene& scene, std::ostream* out) { *out << scene.name; }

std::vector<BundleScene> bundleScenes() {
  std::vector<BundleScene> scenes = {
      {"introMovie", "introMovieScreen", GameConst::BTN_PLAY, true, true},
      {"choiceOfAnimals", GameConst::CHOICE_ANIMALS_SCREEN, GameConst::CHOICE_ANIMALS_SCREEN, false, false, true},
  };
  for (const AnimalRow& row : AnimalTable::rows())
    scenes.push_back({row.names.name, row.names.modelKey, row.names.guiEvent});
  return scenes;
}

// The picture a screen's bundle draws, alone, on black: the mean colour of each cell of a
// grid that divides every 16:9 window size below into whole pixels.
struct BundlePicture {
  static constexpr int COLUMNS = 64;
  static constexpr int ROWS = 36;
  std::vector<std::string> timelines;  // of the clips drawn, in draw order
  std::vector<std::array<double, 3>> cells;
  bool pagesWhole = true;  // every page drawn keeps all its pixels

  static bool isBlack(const std::array<double, 3>& cell) { return std::max({cell[0], cell[1], cell[2]}) < 8; }
  // The colour difference of two pictures, per channel on 0..255: the mean over the cells that
  // either draws in, and the worst cell.
  static std::pair<double, double> difference(const BundlePicture& a, const BundlePicture& b) {
    double sum = 0, worst = 0;
    int drawn = 0;
    for (std::size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i) {
      if (isBlack(a.cells[i]) && isBlack(b.cells[i])) continue;
      ++drawn;
      for (int c = 0; c < 3; ++c) {
        const double d = std::abs(a.cells[i][c] - b.cells[i][c]);
        sum += d / 3;
        worst = std::max(worst, d);
      }
    }
    return {drawn ? sum / drawn : 0, worst};
  }
  int blackCells() const { return static_cast<int>(std::count_if(cells.begin(), cells.end(), isBlack)); }
};

void collectClips(engine::DisplayObject& object, std::vector<engine::BundleClip*>& clips) {
  if (!object.visible()) return;
  if (auto* clip = dynamic_cast<engine::BundleClip*>(&object)) {
    clips.push_back(clip);
    return;
  }
  if (auto* container = dynamic_cast<engine::Container*>(&object))
    for (int i = 0; i < container->numChildren(); ++i) collectClips(*container->childAt(i), clips);
}

// Stops each clip of the screen on the middle frame of its timeline and draws the clips alone,
// where the screen places them, into a renderer of the window's size.
BundlePicture pictureOf(engine::DisplayObject& screen, int width, int height) {
  std::vector<engine::BundleClip*> clips;
  collectClips(screen, clips);
  BundlePicture picture;
  engine::DrawList list;
  for (engine::BundleClip* clip : clips) {
    clip->gotoAndStop((clip->totalFrames() + 1) / 2);
    picture.timelines.push_back(clip->timeline().name());
    clip->draw(list, clip->parent()->transformationMatrixTo(nullptr), 1, engine::BlendMode::Normal);
    for (int i = 0; i < clip->numChildren(); ++i) {
      const auto* part = dynamic_cast<const engine::Image*>(clip->childAt(i));
      const SDL_Surface* kept = part && part->texture() ? part->texture()->source()->surface() : nullptr;
      if (kept && kept->w < part->texture()->source()->pixelWidth()) picture.pagesWhole = false;
    }
  }
  auto renderer = engine::Renderer::createOffscreen(width, height);
  if (!renderer || !renderer->renderList(list, 0x000000)) return picture;
  SDL_Surface* pixels = renderer->readPixels();
  if (!pixels) return picture;
  const int cellWidth = width / BundlePicture::COLUMNS, cellHeight = height / BundlePicture::ROWS;
  picture.cells.assign(BundlePicture::COLUMNS * BundlePicture::ROWS, {0, 0, 0});
  for (int y = 0; y < BundlePicture::ROWS * cellHeight; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch;
    for (int x = 0; x < BundlePicture::COLUMNS * cellWidth; ++x)
      for (int c = 0; c < 3; ++c)
        picture.cells[(y / cellHeight) * BundlePicture::COLUMNS + x / cellWidth][c] += row[x * 4 + c];
  }
  for (auto& cell : picture.cells)
    for (double& channel : cell) channel /= cellWidth * cellHeight;
  SDL_FreeSurface(pixels);
  return picture;
}

struct BundleScenePictures : ::testing::TestWithParam<BundleScene> {
  support::GameLaunch game;

  // The real game at that window size, taken to the scene and run until its clips play.
  BundlePicture visit(int width, int height) {
    const BundleScene& scene = GetParam();
    BundlePicture picture;
    // Nothing is rasterized on the way: only the picture below is drawn.
    if (!game.launchToMainMenu(width, height, false)) return picture;
    if (scene.completesAnimals)
      for (const std::string& name : AnimalTable::progressOrder())
        if (name != AnimalTable::progressOrder().back()) LocationsDataController::saveLocationWined(name);
    support::leaveThroughOverlay(game, "mainMenuScreen", scene.request);
    auto* screen = game.view<engine::DisplayObject>(scene.modelKey);
    const auto clipsPlay = [&] {
      std::vector<engine::BundleClip*> clips;
      collectClips(*screen, clips);
      return !clips.empty() && game.isOverlayGone();
    };
    if (screen && game.runUntil(clipsPlay, game.loadFrameCap())) picture = pictureOf(*screen, width, height);
    game.shutDown();
    return picture;
  }
};

}  // namespace

// A bundle's pages measure in design pixels however many pixels they keep, so a scene draws the
// same picture at every window size: at 1280 x 720 two thirds, at 960 x 540 half of what it
// draws at 1920 x 1080, where one page pixel is one window pixel. Pages keep only the pixels
// shown where the screen's scale shrinks them, and all of them where a scene is drawn at their
// size or larger.
TEST_P(BundleScenePictures, TheBundleDrawsTheSamePictureAtEveryWindowSize) {
  const BundleScene& scene = GetParam();
  const BundlePicture design = visit(1920, 1080);
  ASSERT_FALSE(design.cells.empty()) << "no clip of " << scene.name << " drawn";
  EXPECT_TRUE(design.pagesWhole);
  if (scene.fillsTheWindow) { EXPECT_EQ(design.blackCells(), 0); }

  struct Size {
    int width, height;
  } sizes[] = {{1280, 720}, {960, 540}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const BundlePicture shown = visit(size.width, size.height);
    ASSERT_FALSE(shown.cells.empty());
    ASSERT_EQ(shown.timelines, design.timelines);
    // Resampling leaves a few levels along the edges of the parts; a part drawn at the wrong
    // size or place leaves tens of levels all over it.
    const auto [mean, worst] = BundlePicture::difference(shown, design);
    EXPECT_LT(mean, 8.0);
    EXPECT_LT(worst, 64.0);
    if (scene.fillsTheWindow) { EXPECT_EQ(shown.blackCells(), 0) << "a black band"; }
    EXPECT_EQ(shown.pagesWhole, scene.keepsWholePages);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, BundleScenePictures, ::testing::ValuesIn(bundleScenes()),
                         [](const ::testing::TestParamInfo<BundleScene>& paramInfo) { return paramInfo.param.name; });
