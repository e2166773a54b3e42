/*
 * Draws small stages with the offscreen software renderer and compares single pixels with colours
 * worked out by hand. The scenes form a table: each row fills an empty stage, and one
 * parameterized test renders it once and then reads back the row's probes. The tests after the
 * table look at the renderer's properties, at the draw list before anything is drawn, and at
 * writing a frame to PNG. Each test makes its own renderer and stage where it needs them, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureAtlas.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using engine::testing::hex;
using engine::testing::near;
using engine::testing::pixelAt;

namespace {

// These are 0xRRGGBB, as Quad and the probes take them. Texture::solid takes 0xRRGGBBAA, so
// handing it kBlue would give opaque black: 0x000000FF.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// A pixel and the colour wanted there, compared through near(), which lets each channel be off by
// up to 3.
struct Probe {
  int x, y;
  std::uint32_t rgb;
};

// One scene of the table. build runs inside the test, so its objects and textures are made only
// then; clear comes last so that rows on black can leave it out.
struct SceneCase {
  const char* name;
  std::function<void(Stage&)> build;
  std::vector<Probe> probes;
  std::uint32_t clear = kBlack;
  friend std::ostream& operator<<(std::ostream& out, const SceneCase& c) { return out << c.name; }
};

// Returns the same object under its own type, so a call can be nested in addChild or its result
// used for setters that only T has.
template <class T>
std::shared_ptr<T> placed(std::shared_ptr<T> object, float x, float y) {
  object->setPosition(x, y);
  return object;
}

// A page whose left half is red and right half blue, each half 20 x 20 pixels.
TexturePtr twoColourPage() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20};
  // SDL_MapRGBA packs the colour for this surface's format, so the bytes lie in the order R, G, B,
  // A whatever the machine's byte order.
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  return Texture::fromSurface(s);
}

// Every scene is drawn on a 100 x 100 offscreen surface cleared to black (unless the case
// says otherwise); probes sit well inside or outside shapes, never on an edge.
const std::vector<SceneCase>& sceneCases() {
  // Built once, on the first call. The builders capture nothing and make new objects each time, so
  // no scene can see what another has done.
  static const std::vector<SceneCase> cases = {
      {"QuadColour",
       [](Stage& s) { s.addChild(placed(std::make_shared<Quad>(20, 20, kRed), 10, 10)); },
       {{15, 15, kRed}, {28, 28, kRed}, {35, 35, kBlack}, {5, 15, kBlack}}},
      {"ImageTexture",
       [](Stage& s) { s.addChild(placed(std::make_shared<Image>(Texture::solid(20, 20, 0x0000FFFF)), 50, 50)); },
       {{55, 55, kBlue}, {68, 68, kBlue}, {75, 60, kBlack}}},
      {"ImageTintMultipliesTexture",
       [](Stage& s) {
         auto image = placed(std::make_shared<Image>(Texture::solid(20, 20, 0xFFFF00FF)), 10, 10);
         // Channel by channel: FF x 00 = 00, FF x FF = FF, 00 x 80 = 00. Only the green that both
         // have is left.
         image->setColor(0x00FF80);  // yellow texture times green-ish tint
         s.addChild(image);
       },
       {{20, 20, 0x00FF00}}},
      {"TranslucentTexelsBlend",
       [](Stage& s) {
         s.addChild(std::make_shared<Quad>(100, 100, kBlue));
         // Alpha 0x80 is 128/255, so red comes to 128 (0x80) and the blue beneath keeps 127/255 of
         // itself, 127 (0x7F).
         s.addChild(placed(std::make_shared<Image>(Texture::solid(20, 20, 0xFF000080)), 10, 10));
       },
       {{20, 20, 0x80007F}, {50, 50, kBlue}}},
      {"RotationAboutPivot",
       [](Stage& s) {
         // 40 x 10 bar, pivot at its centre, turned upright: covers x 45..55, y 30..70.
         auto bar = placed(std::make_shared<Quad>(40, 10, kGreen), 50, 50);
         // The pivot is in the bar's own units, and it is the pivot, not the top left corner, that
         // lands on the position (50, 50) and stays there through the turn.
         bar->setPivot(20, 5);
         bar->setRotation(std::numbers::pi_v<float> / 2);
         s.addChild(bar);
       },
       {{50, 33, kGreen}, {50, 67, kGreen}, {35, 50, kBlack}, {65, 50, kBlack}}},
      {"ScaleAboutOrigin",
       [](Stage& s) {
         auto q = placed(std::make_shared<Quad>(10, 10, kRed), 10, 10);
         // The 10 x 10 quad grows away from its corner at (10, 10) to cover x 10..40 and y 10..30,
         // so the black probes lie 2 pixels beyond the right and bottom edges.
         q->setScaleX(3);
         q->setScaleY(2);
         s.addChild(q);
       },
       {{38, 28, kRed}, {42, 15, kBlack}, {15, 32, kBlack}}},
      {"ShearFromRotationInsideScaledParent",
       [](Stage& s) {
         // A 20 x 20 square turned 45 degrees inside a parent stretched 2x horizontally: a
         // diamond with half-diagonals 28.3 (x) and 14.1 (y) around (50, 50).
         auto parent = placed(std::make_shared<Container>(), 50, 50);
         parent->setScaleX(2);
         auto square = std::make_shared<Quad>(20, 20, kWhite);
         square->setPivot(10, 10);
         // The child turns first and the parent stretches the result. The probe at (70, 60) lies
         // inside the diamond's bounding box but outside the diamond, since 20/28.3 + 10/14.1 =
         // 1.41 is more than 1; a shape drawn as its bounding box would fail there.
         square->setRotation(std::numbers::pi_v<float> / 4);
         parent->addChild(square);
         s.addChild(parent);
       },
       {{50 + 25, 50, kWhite}, {50, 50 + 12, kWhite}, {50 + 20, 50 + 10, kBlack}, {50, 50 + 17, kBlack}}},
      {"NestedContainersAddOffsets",
       [](Stage& s) {
         // The offsets add up to x 10 + 20 + 5 = 35 and y 10 + 0 + 5 = 15, so the quad covers
         // 35..45 by 15..25.
         auto layer = placed(std::make_shared<Container>(), 10, 10);
         auto group = placed(std::make_shared<Container>(), 20, 0);
         group->addChild(placed(std::make_shared<Quad>(10, 10, kGreen), 5, 5));
         layer->addChild(group);
         s.addChild(layer);
       },
       {{40, 20, kGreen}, {20, 20, kBlack}}},
      {"AlphaMultipliesDownTheTree",
       [](Stage& s) {
         auto outer = std::make_shared<Container>();
         // 0.5 x 0.5 leaves a quarter of white over black: 255 x 0.25 = 63.75, about 0x40.
         outer->setAlpha(0.5f);
         auto inner = std::make_shared<Container>();
         inner->setAlpha(0.5f);
         auto q = std::make_shared<Quad>(20, 20, kWhite);
         inner->addChild(q);
         outer->addChild(inner);
         s.addChild(outer);
       },
       {{10, 10, 0x404040}}},
      {"AlphaZeroParentDrawsNothing",
       [](Stage& s) {
         auto outer = std::make_shared<Container>();
         outer->setAlpha(0);
         outer->addChild(std::make_shared<Quad>(20, 20, kWhite));
         s.addChild(outer);
       },
       {{10, 10, kBlack}}},
      {"InvisibleObjectsAreSkipped",
       [](Stage& s) {
         auto hiddenQuad = std::make_shared<Quad>(20, 20, kWhite);
         hiddenQuad->setVisible(false);
         s.addChild(hiddenQuad);
         // The child itself is not hidden here, so it is the parent's flag that must keep it from
         // being drawn.
         auto hiddenParent = placed(std::make_shared<Container>(), 50, 50);
         hiddenParent->setVisible(false);
         hiddenParent->addChild(std::make_shared<Quad>(20, 20, kWhite));
         s.addChild(hiddenParent);
       },
       {{10, 10, kBlack}, {60, 60, kBlack}}},
      {"LaterChildrenDrawOnTop",
       [](Stage& s) {
         // Untextured and textured objects alternate on purpose: grouping draws by source must not
         // change the order from back to front.
         s.addChild(std::make_shared<Quad>(30, 30, kRed));
         s.addChild(placed(std::make_shared<Image>(Texture::solid(20, 20, 0x00FF00FF)), 10, 10));
         s.addChild(placed(std::make_shared<Quad>(10, 10, kBlue), 15, 15));
       },
       {{5, 5, kRed}, {12, 12, kGreen}, {20, 20, kBlue}}},
      {"TextureScaleFactorShrinksImage",
       [](Stage& s) {
         // 100 x 40 pixels at scale 2: 50 x 20 units, one unit per device pixel.
         s.addChild(std::make_shared<Image>(Texture::solid(100, 40, 0xFFFFFFFF, 2)));
       },
       {{47, 17, kWhite}, {53, 10, kBlack}, {10, 23, kBlack}}},
      {"AtlasRegionDrawsOnlyItsPart",
       [](Stage& s) {
         // The page is handed over as a texture, and the region's x of 20 starts exactly where the
         // blue half does.
         const auto atlas = TextureAtlas::fromJson(
             R"({"image": "page.png", "regions": [{"name": "right", "x": 20, "y": 0, "width": 20, "height": 20}]})",
             twoColourPage(), "test");
         auto image = std::make_shared<Image>(atlas->texture("right"));
         image->setScale(2);  // magnified, so sampling near the edge would show the red half
         s.addChild(image);
       },
       {{1, 1, kBlue}, {2, 38, kBlue}, {20, 20, kBlue}, {38, 20, kBlue}, {45, 20, kBlack}}},
      {"EmptyTextureDrawsNothing",
       [](Stage& s) {
         auto image = std::make_shared<Image>(Texture::empty());
         // Anything drawn even one unit large would now cover 50 x 50 pixels and reach both
         // probes.
         image->setScale(50);
         s.addChild(image);
         s.addChild(std::make_shared<Image>(nullptr));
       },
       {{0, 0, kBlack}, {10, 10, kBlack}}},
      {"ScreenFallsBackToAdditiveOnSoftware",
       [](Stage& s) {
         // Added, 0x80 + 0x40 = 0xC0 per channel. A true screen blend would give 1 - 0.5 x 0.75 =
         // 0.625, about 0x9F, far outside the tolerance.
         auto q = std::make_shared<Quad>(20, 20, 0x404040);
         q->setBlendMode(BlendMode::Screen);
         s.addChild(q);
       },
       {{10, 10, 0xC0C0C0}, {30, 30, 0x808080}},
       0x808080},
      {"ScreenIsInheritedByChildren",
       [](Stage& s) {
         auto parent = std::make_shared<Container>();
         parent->setBlendMode(BlendMode::Screen);
         // The image sets no blend mode of its own. Were the parent's not passed down, the opaque
         // image would show as plain 0x404040.
         parent->addChild(std::make_shared<Image>(Texture::solid(20, 20, 0x404040FF)));
         s.addChild(parent);
       },
       {{10, 10, 0xC0C0C0}},
       0x808080},
  };
  return cases;
}

class RendererScene : public ::testing::TestWithParam<SceneCase> {};

TEST_P(RendererScene, PixelsMatch) {
  const SceneCase& c = GetParam();
  auto renderer = Renderer::createOffscreen(100, 100);
  ASSERT_TRUE(renderer);
  Stage stage(100, 100);
  c.build(stage);
  renderer->renderFrame(stage, c.clear);
  // pixelAt reads the finished frame back without drawing again, so the probes of a scene all look
  // at the same render.
  for (const Probe& p : c.probes) {
    const std::uint32_t got = pixelAt(*renderer, p.x, p.y);
    EXPECT_TRUE(near(got, p.rgb)) << "at (" << p.x << ", " << p.y << "): " << hex(got) << ", wanted " << hex(p.rgb);
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, RendererScene, ::testing::ValuesIn(sceneCases()),
                         [](const ::testing::TestParamInfo<SceneCase>& paramInfo) { return paramInfo.param.name; });

// This refusal is why the Screen scenes above expect sums instead of the screen formula.
TEST(Renderer, SoftwareRendererRefusesCustomScreenBlend) {
  auto renderer = Renderer::createOffscreen(8, 8);
  ASSERT_TRUE(renderer);
  EXPECT_FALSE(renderer->composesScreenBlend());
  EXPECT_EQ(renderer->outputWidth(), 8);
  EXPECT_EQ(renderer->outputHeight(), 8);
}

// A batch is a run of neighbours with the same source and blend. The last image uses the page
// again, but comes after the untextured quad and has another blend, so it starts a third batch.
TEST(Renderer, DrawListBatchesBySourceAndBlend) {
  Stage stage(100, 100);
  const TexturePtr page = twoColourPage();
  stage.addChild(std::make_shared<Image>(page->subTexture({0, 0, 20, 20})));
  stage.addChild(std::make_shared<Image>(page->subTexture({20, 0, 20, 20})));  // same page: same batch
  stage.addChild(std::make_shared<Quad>(5, 5));                                // untextured
  auto screen = std::make_shared<Image>(page);
  screen->setBlendMode(BlendMode::Screen);
  stage.addChild(screen);
  auto renderer = Renderer::createOffscreen(4, 4);
  DrawList list;
  renderer->buildDrawList(stage, list);
  ASSERT_EQ(list.batches().size(), 3u);
  // Two quads of two triangles each: 2 x 6 indices.
  EXPECT_EQ(list.batches()[0].indexCount, 12);
  EXPECT_EQ(list.batches()[1].source, nullptr);
  EXPECT_EQ(list.batches()[2].blend, BlendMode::Screen);
  EXPECT_EQ(list.quadCount(), 4u);
}

// Hiding must work for the root as well as for its descendants. The list is checked rather than
// pixels, so a quad that was queued but left no visible trace would fail too.
TEST(Renderer, InvisibleRootDrawsNothing) {
  Stage stage(10, 10);
  stage.addChild(std::make_shared<Quad>(10, 10));
  stage.setVisible(false);
  auto renderer = Renderer::createOffscreen(10, 10);
  DrawList list;
  renderer->buildDrawList(stage, list);
  EXPECT_EQ(list.quadCount(), 0u);
}

TEST(Renderer, WritePngRoundTrips) {
  auto renderer = Renderer::createOffscreen(16, 16);
  Stage stage(16, 16);
  stage.addChild(placed(std::make_shared<Quad>(8, 8, kRed), 8, 8));
  renderer->renderFrame(stage, kBlue);
  const std::string path = ::testing::TempDir() + "renderer_roundtrip.png";
  ASSERT_TRUE(renderer->writePng(path));
  const TexturePtr back = Texture::fromFile(path);
  ASSERT_FALSE(back->isEmpty());
  EXPECT_EQ(back->width(), 16);
  auto second = Renderer::createOffscreen(16, 16);
  Stage again(16, 16);
  again.addChild(std::make_shared<Image>(back));
  // Cleared to black, unlike the first frame, so the blue at (2, 2) can only have come from the
  // file.
  second->renderFrame(again, kBlack);
  EXPECT_TRUE(near(pixelAt(*second, 2, 2), kBlue));
  EXPECT_TRUE(near(pixelAt(*second, 12, 12), kRed));
  std::remove(path.c_str());
}

TEST(Renderer, WritePngToUnwritablePathFailsWithTrace) {
  // Made before the write, so that it is already listening when the failure is traced.
  engine::testing::TraceCapture traces;
  auto renderer = Renderer::createOffscreen(4, 4);
  Stage stage(4, 4);
  renderer->renderFrame(stage, kBlack);
  EXPECT_FALSE(renderer->writePng("/nonexistent-folder/frame.png"));
  EXPECT_TRUE(traces.contains("cannot write"));
}

}  // namespace
