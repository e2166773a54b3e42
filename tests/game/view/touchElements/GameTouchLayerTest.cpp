// Touch zones laid from data: the choice screen's zones at three screen shapes, overlaps, the
// zone edges, touches outside every zone, the touch lock and the teardown.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "TouchTestSupport.h"
#include "engine/display/Quad.h"
#include "game/GameGlobs.h"
#include "game/view/touchElements/GameTouchLayer.h"

using namespace game;
using namespace game::touchtest;
using engine::Point;

namespace {

struct Screen {
  float width;
  float height;
};

// The design canvas covers the screen: one side fits, the other overflows.
double coverScale(const Screen& s) { return std::min(1920.0 / s.width, 1080.0 / s.height); }

// One report of the layer, cut down to the two fields the tests compare. The defaulted equality
// lets whole vectors be compared, so a missing, doubled or reordered report fails.
struct Report {
  std::string type;
  std::string name;
  bool operator==(const Report&) const = default;
};

void PrintTo(const Report& r, std::ostream* os) { *os << "{" << r.type << ", " << r.name << "}"; }

// A stage with a full-size quad under the layer being tested. The quad counts the touches it
// hears, so sceneNotices tells whether one got past the layer. Screen and layer are null until
// build() has run, so it comes before the first touch.
class Zones : public TouchFixture {
 protected:
  void build(const Screen& s, const std::string& dataName) {
    // The scale is design units per device pixel. A 1600 x 720 screen gives min(1.2, 1.5) = 1.2:
    // the canvas is then 1600 wide and 1080 / 1.2 = 900 high, 180 more than the screen shows.
    GameGlobs::setScale(coverScale(s));
    GameGlobs::setContainerWidth(s.width);
    GameGlobs::setContainerHeight(s.height);
    screen = std::make_unique<TouchStage>(s.width, s.height);
    scene = std::make_shared<engine::Quad>(s.width, s.height);
    scene->addEventListener(engine::events::TOUCH, [this](engine::Event&) { ++sceneNotices; });
    screen->stage->addChild(scene);
    layer = std::make_shared<GameTouchLayer>(AnimalData::of(dataName).get());
    screen->stage->addChild(layer);
    layer->addEventListeners([this](const Value& report) {
      reports.push_back({report.get("type").asString(), report.get("name").asString()});
    });
  }
  void TearDown() override {
    // TearDown also runs when an assertion in SetUp failed before build(), and then there is no
    // layer. After the tests that tear the layer down themselves, these calls come a second time.
    if (layer) {
      layer->removeAll();
      layer->dispose();
    }
    TouchFixture::TearDown();
  }
  std::vector<Report> take() { return std::exchange(reports, {}); }

  std::unique_ptr<TouchStage> screen;
  std::shared_ptr<engine::Quad> scene;  // what lies beneath the layer
  std::shared_ptr<GameTouchLayer> layer;
  std::vector<Report> reports;
  int sceneNotices = 0;
};

class ChoiceZones : public Zones, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    Zones::SetUp();
    store = std::make_shared<engine::AssetStore>(1.0f, support::installedDirectory());
    store->enqueue("assets/data/choiceAnimalsData.json");
    ASSERT_TRUE(support::loadAndWait(*store));
    GameGlobs::setAssets(store);
    // The tests work out their expected rectangles from this raw JSON, not from the layer, so an
    // error in the layer's own placing can't hide.
    data = store->getObject("choiceAnimalsData");
    ASSERT_TRUE(data && data->contains("touchObjects"));
    build(GetParam(), "choiceAnimalsData");
  }
  // A zone's rectangle in device pixels, as the design canvas lies on this screen.
  static engine::Rect deviceRect(const nlohmann::json& entry) {
    const double scale = GameGlobs::scale();
    // Takes numbers written as texts; a plain JSON number would make get throw.
    auto number = [&](const char* key) { return std::stod(entry.at(key).get<std::string>()); };
    // Design lengths are divided by the scale, then shifted by the margin. At scale 1.125, that of
    // the 1280 x 960 screen, a design x of 90 lies 80 pixels right of the canvas edge.
    return {static_cast<float>(number("x") / scale + GameGlobs::marginLeft()),
            static_cast<float>(number("y") / scale + GameGlobs::marginTop()), static_cast<float>(number("width") / scale),
            static_cast<float>(number("height") / scale)};
  }
  std::shared_ptr<engine::AssetStore> store;
  std::shared_ptr<nlohmann::json> data;
};

}  // namespace

TEST_P(ChoiceZones, EachZoneReportsItsTypeAndNameAtRelease) {
  const Screen s = GetParam();
  ASSERT_EQ(layer->touchObjects().size(), 14u);
  int tapped = 0;
  for (const nlohmann::json& entry : data->at("touchObjects")) {
    const Report expected{entry.at("type").get<std::string>(), entry.at("name").get<std::string>()};
    SCOPED_TRACE(expected.name);
    // Tap the part of the zone that lies on the screen.
    const engine::Rect r = deviceRect(entry);
    // Clipped to the last pixel of the screen, 1279 at a width of 1280, so that no tap is aimed
    // outside the stage.
    const float left = std::max(r.x, 0.0f), right = std::min(r.x + r.width, s.width - 1);
    const float top = std::max(r.y, 0.0f), bottom = std::min(r.y + r.height, s.height - 1);
    if (left >= right || top >= bottom) continue;
    const Point centre{(left + right) / 2, (top + bottom) / 2};
    screen->began(centre);
    EXPECT_TRUE(take().empty());  // never at touch-down
    screen->ended(centre);
    EXPECT_EQ(take(), (std::vector<Report>{expected}));
    // Half a pixel inside the corner, which keeps float rounding from deciding between hit and
    // miss.
    screen->tap({left + 0.5f, top + 0.5f});
    EXPECT_EQ(take(), (std::vector<Report>{expected}));
    ++tapped;
  }
  EXPECT_GE(tapped, 13);  // at most a zone at the cropped edge is off the screen
  EXPECT_EQ(sceneNotices, 0);
}

TEST_P(ChoiceZones, TapsOutsideEveryZoneAreSwallowed) {
  const Screen s = GetParam();
  for (const Point p : {Point{1, 1}, Point{s.width - 1, s.height - 1}, Point{s.width - 1, 1}, Point{1, s.height - 1},
                        Point{s.width / 2, 5}}) {
    bool inZone = false;
    for (const nlohmann::json& entry : data->at("touchObjects")) inZone = inZone || deviceRect(entry).contains(p);
    // Holds the test's own premise on each screen shape: a zone laid over one of these points
    // would turn a correct report into a failure.
    ASSERT_FALSE(inZone);
    screen->tap(p);
  }
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(sceneNotices, 0);
}

TEST_P(ChoiceZones, ACatTapSlidOffAndBackReportsNothing) {
  const nlohmann::json& cat = data->at("touchObjects").at(1);
  // The index depends on the order in the data file, so a reordering stops the test here.
  ASSERT_EQ(cat.at("name"), "cat");
  const engine::Rect r = deviceRect(cat);
  const Point centre{r.x + r.width / 2, r.y + r.height / 2};
  screen->began(centre);
  screen->moved({r.x + r.width + 5, centre.y});
  // Coming back to the middle must not revive the press that the slide gave up; the fresh tap
  // further down shows the button still works.
  screen->moved(centre);
  screen->ended(centre);
  EXPECT_TRUE(take().empty());
  screen->tap(centre);
  EXPECT_EQ(take(), (std::vector<Report>{{"btnCatGame", "cat"}}));
}

TEST_P(ChoiceZones, NoZoneReactsUnderTheTouchLock) {
  const engine::Rect r = deviceRect(data->at("touchObjects").at(1));
  const Point centre{r.x + r.width / 2, r.y + r.height / 2};
  GameGlobs::setIsAllTouchEventsDisabled(true);
  screen->tap(centre);
  GameGlobs::setIsAllTouchEventsDisabled(false);
  EXPECT_TRUE(take().empty());
}

TEST_P(ChoiceZones, RemoveAllTearsTheZonesDown) {
  // A copy of the list: its shared pointers keep the zones alive past removeAll(), so they can
  // still be asked whether they were disposed.
  std::vector<std::shared_ptr<TransparentButton>> zones = layer->touchObjects();
  layer->removeAll();
  EXPECT_EQ(layer->numChildren(), 0);
  for (const auto& zone : zones) EXPECT_TRUE(zone->isDisposed());
  const engine::Rect r = deviceRect(data->at("touchObjects").at(1));
  screen->tap({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_TRUE(take().empty());
  // One notice for the touch-down and one for the release.
  EXPECT_EQ(sceneNotices, 2);  // nothing covers the scene any more
}

INSTANTIATE_TEST_SUITE_P(Screens, ChoiceZones,
                         ::testing::Values(Screen{1920, 1080}, Screen{1600, 720}, Screen{1280, 960}),
                         [](const auto& paramInfo) {
                           // Gives names such as 1600x720. Without the cast the text would be
                           // 1600.000000, and googletest takes no dot in a test name.
                           return std::to_string(static_cast<int>(paramInfo.param.width)) + "x" +
                                  std::to_string(static_cast<int>(paramInfo.param.height));
                         });

namespace {

// A data file of our own: two zones on one rectangle (as the dog's food and second food), a
// zone without a name, and numbers written both as texts and as JSON numbers.
class OwnZones : public Zones {
 protected:
  void SetUp() override {
    Zones::SetUp();
    std::filesystem::create_directories(storage.path() / "assets/data");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the store reads it.
    std::ofstream(storage.path() / "assets/data/edgeData.json") << R"({"touchObjects": [
      {"type": "food", "name": "bowl", "x": "100", "y": "100", "width": "200", "height": "100"},
      {"type": "secondFood", "name": "bowl", "x": 100, "y": 100, "width": 200, "height": 100},
      {"type": "wake", "x": "504", "y": "430", "width": "660", "height": "430", "animationName": "unused"}
    ]})";
    store = std::make_shared<engine::AssetStore>(1.0f, storage.path());
    store->enqueue("assets/data");
    ASSERT_TRUE(support::loadAndWait(*store));
    GameGlobs::setAssets(store);
  }
  std::shared_ptr<engine::AssetStore> store;
};

}  // namespace

TEST_F(OwnZones, OverlapsGoToTheLaterZoneAndEdgesAreInside) {
  // 1080 high and 480 narrower than the design: scale 1, marginLeft -240, marginTop 0.
  build({1440, 1080}, "edgeData");
  ASSERT_EQ(GameGlobs::marginLeft(), -240);
  screen->tap({0, 150});  // design x 240: inside both food zones
  EXPECT_EQ(take(), (std::vector<Report>{{"secondFood", "bowl"}}));

  // The zone at design (504, 430), 660 x 430 covers device x 264..924 and y 430..860.
  const struct {
    Point at;
    bool inside;
  } cases[] = {{{264, 645}, true},      {{924, 645}, true},      {{594, 430}, true},
               {{594, 860}, true},      {{263.5f, 645}, false},  {{924.5f, 645}, false},
               {{594, 429.5f}, false},  {{594, 860.5f}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    screen->tap(c.at);
    // The third zone has no name in the data, which arrives as an empty text.
    const std::vector<Report> expected = c.inside ? std::vector<Report>{{"wake", ""}} : std::vector<Report>{};
    EXPECT_EQ(take(), expected);
  }
  EXPECT_EQ(sceneNotices, 0);
}

TEST_F(OwnZones, AMissingDataObjectGivesALayerWithoutZones) {
  build({1920, 1080}, "noSuchData");
  EXPECT_TRUE(layer->touchObjects().empty());
  screen->tap({500, 500});
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(sceneNotices, 0);  // the quad still swallows touches
}

TEST_F(OwnZones, TheOwnerMayTearTheLayerDownFromItsCallback) {
  build({1920, 1080}, "edgeData");
  layer->addEventListeners([this](const Value&) {
    // Shares the counter with the scene's own listener, so a total of 1 means one callback and no
    // touch passed on to the scene.
    ++sceneNotices;
    // Runs while the zone is still delivering its release; the fixture's pointer keeps the layer
    // object itself alive.
    layer->removeAll();
    layer->dispose();
  });
  screen->tap({600, 500});
  EXPECT_EQ(sceneNotices, 1);
  EXPECT_TRUE(layer->isDisposed());
}
