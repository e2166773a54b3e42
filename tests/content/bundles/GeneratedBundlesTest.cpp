// Checks the animation bundles the build generates into the installed tree: every timeline a
// data file asks for is there and loads with the runtime, walks leave the canvas, every clip
// moves, the animals stand on their zones, and the generator gives the same bytes twice.
// With PELLOWIN_BUNDLE_PREVIEW=<folder> the render test also writes its frames as PNG files.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/AnimationBundle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/display/Container.h"
#include "engine/render/Renderer.h"
#include "tests/content/bundles/BundleFiles.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace bundletest;

namespace {

// Each name is at once the bundle's folder, the stem of its data file and a test name suffix, so
// it may hold only letters, digits and underscores.
const std::vector<std::string> kAnimals = {"bee",     "butterfly", "cat",    "dog",    "fish",   "frog",  "hamster",
                                           "ladybug", "mouse",     "pecker", "pigCow", "rabbit", "sheep", "spider"};

std::vector<std::string> allBundles() {
  std::vector<std::string> names = kAnimals;
  names.push_back("choiceMenu");
  names.push_back("introMovie");
  return names;
}

// Returns the first touch object whose field has the value. The data stores its numbers as
// strings, hence stod. No match gives a rectangle of zeros, which has no inside for a centre to
// lie in.
Rect zoneOf(const json& data, const std::string& field, const std::string& value) {
  for (const auto& z : data["touchObjects"])
    if (z.value(field, "") == value)
      return {std::stod(z["x"].get<std::string>()), std::stod(z["y"].get<std::string>()),
              std::stod(z["width"].get<std::string>()), std::stod(z["height"].get<std::string>())};
  return {};
}

struct Loaded {
  engine::AnimationBundlePtr bundle;
  std::string error;
  std::vector<std::string> traces;
};

// Makes the callback-based load synchronous for a test. The trace capture starts before the load
// so that it also sees messages from the load itself. On success bundle is set; on failure or
// timeout it stays null and error says why.
Loaded loadAndWait(const std::string& folder) {
  Loaded out;
  engine::testing::TraceCapture capture;
  bool done = false;
  // The owner is a dummy held by this function, so it stays alive for the whole wait.
  auto owner = std::make_shared<int>(0);
  engine::AnimationBundle::load(
      folder, owner,
      [&](engine::AnimationBundlePtr b) {
        out.bundle = std::move(b);
        done = true;
      },
      [&](const std::string& e) {
        out.error = e;
        done = true;
      });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // No main loop runs in a test, so the wait drains the queue itself to give callbacks posted
    // there their turn.
    engine::MainThreadQueue::drain();
  }
  out.traces = capture.lines();
  if (!done) out.error = "timed out";
  return out;
}

class GeneratedBundle : public ::testing::TestWithParam<std::string> {
 protected:
  // The derived suites inherit this, so SDL video is up before their tests too.
  static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  std::string folder() const { return kAssets + "/" + GetParam() + "/bundle"; }
};

TEST_P(GeneratedBundle, HoldsEveryTimelineItsDataNamesAndLoadsCleanly) {
  const auto wanted = wantedTimelines(GetParam());
  ASSERT_FALSE(wanted.empty());
  Loaded loaded = loadAndWait(folder());
  ASSERT_TRUE(loaded.bundle) << loaded.error;
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(loaded.traces.empty()) << loaded.traces.front();
  // A set, because several step keys may name the same timeline, while the bundle's list is
  // compared by name.
  std::set<std::string> names;
  for (const auto& [key, name] : wanted) {
    names.insert(name);
    EXPECT_NE(loaded.bundle->timeline(name), nullptr) << key << " → " << name;
    auto clip = loaded.bundle->createClip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->numChildren(), 0) << name << " draws nothing on its first frame";
    clip->dispose();
  }
  const auto listed = loaded.bundle->timelineNames();
  // Equality works both ways: a timeline missing from the bundle fails, and so does one that the
  // data never names.
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), names) << "no timeline beyond what the data needs";
  loaded.bundle->dispose();
}

TEST_P(GeneratedBundle, EveryClipChangesBetweenItsFirstAndMiddleFrame) {
  Frames frames(folder());
  for (const auto& [key, name] : wantedTimelines(GetParam())) {
    const json t = frames.timeline(name);
    const int count = t["frameCount"];
    EXPECT_GE(count, 12) << name;
    // Length in seconds is frames over frame rate: 84 frames at 24 per second last 3.5 seconds and
    // just pass. The intro may run for 12.
    EXPECT_LE(count / t["fps"].get<double>(), GetParam() == "introMovie" ? 12 : 3.5) << name << " is too long";
    // Whole rows are compared, so a change of position, scale, angle or opacity counts as
    // movement. With 24 frames, index 0 is compared with index 11.
    EXPECT_NE(t["frames"][0], t["frames"][(count - 1) / 2]) << name << " stands still";
  }
}

// The rows of a frame that every frame of the timeline draws just so: the things waiting at
// their places while the animal moves.
bool isStill(const json& t, const json& row) {
  // The row must match in full, so a part that shifts slightly in a single frame is not still. In
  // a timeline of one frame all rows are still.
  for (const json& frame : t["frames"])
    if (std::find(frame.begin(), frame.end(), row) == frame.end()) return false;
  return true;
}

// Keeps the drawing order and returns an empty array when nothing in the frame moves.
json movingRows(const json& t, const json& frame) {
  json rows = json::array();
  for (const json& row : frame)
    if (!isStill(t, row)) rows.push_back(row);
  return rows;
}

// The location bundles, and those that draw over the design canvas's zones.
class LocationBundle : public GeneratedBundle {};
// A suite of its own because it runs with a different list: the animals plus the choice screen,
// without the intro, which has no place in the zone check.
class ZonedBundle : public GeneratedBundle {};

TEST_P(LocationBundle, WalksAndExitsEndWithEveryPartOffTheCanvas) {
  Frames frames(folder());
  const auto wanted = wantedTimelines(GetParam());
  int checked = 0;
  for (const auto& [key, name] : wanted) {
    // Only these two step keys promise an empty stage at the end; other timelines are skipped.
    const bool visitorLeaves = key == "abilityToWalkStop";
    if (key != "walk" && !visitorLeaves) continue;
    ++checked;
    const json t = frames.timeline(name);
    const json& last = t["frames"].back();
    EXPECT_FALSE(last.empty()) << name;
    // Things that wait in place through the whole timeline may stay on the canvas, so only moving
    // rows are held to the rule.
    for (const auto& row : movingRows(t, last)) {
      const Rect b = frames.box(t, row);
      // Being past one edge is enough. The comparisons are strict: a box from x = -80 with width
      // 80 ends exactly at 0 and still counts as on the canvas.
      const bool off = b.x + b.w < 0 || b.x > 1920 || b.y + b.h < 0 || b.y > 1080;
      EXPECT_TRUE(off) << name << ": part " << row[0] << " still at " << b.x << ", " << b.y << " (" << b.w << " × "
                       << b.h << ")";
    }
  }
  // Without this, a bundle whose data has neither key would pass with nothing checked.
  EXPECT_GE(checked, 1);
}

// The animal is drawn where its zone is: the centre of everything its first sleep frame draws
// lies in its "animal" zone; on the choice screen the centre of each loop's awake animal (the
// rows above its map patch) lies in its zone.
TEST_P(ZonedBundle, DrawsTheAnimalOverItsZone) {
  Frames frames(folder());
  const json data = readJson(dataFileOf(GetParam()));
  std::vector<std::pair<std::string, Rect>> checks;
  if (GetParam() == "choiceMenu") {
    for (const auto& [animal, name] : wantedTimelines("choiceMenu")) checks.push_back({name, zoneOf(data, "name", animal)});
  } else {
    // at() throws if the data has no "sleep" entry, which fails the test.
    checks.push_back({wantedTimelines(GetParam()).at("sleep"), zoneOf(data, "type", "animal")});
  }
  for (const auto& [name, zone] : checks) {
    const json t = frames.timeline(name);
    Rect zoneBox = zone;
    // Widens the zone from its own left edge to 360 past the left edge of the pig's zone. With
    // zones at x = 300 and x = 900 the width would be 960, so the right edge lies at 1260.
    if (GetParam() == "pigCow") zoneBox.w = zoneOf(data, "type", "animalPig").x + 360 - zone.x;  // both animals
    // Keeps the top-left corner and moves the right edge to 1420 and the bottom to 700. A zone at
    // (400, 200) would become 1020 × 500.
    if (GetParam() == "fish") zoneBox.w = 1420 - zone.x, zoneBox.h = 700 - zone.y;                // three fish
    // This is a copy, so erasing a row below leaves t whole for movingRows, which searches all its
    // frames.
    json first = t["frames"][0];
    if (GetParam() == "choiceMenu") first.erase(first.begin());  // the map patch under the animal
    // Still things beside the animal would pull the centre away from it, so they are left out of
    // the box.
    const Rect drawn = frames.unionOf(t, movingRows(t, first));
    const double cx = drawn.x + drawn.w / 2, cy = drawn.y + drawn.h / 2;
    EXPECT_TRUE(cx > zoneBox.x && cx < zoneBox.x + zoneBox.w && cy > zoneBox.y && cy < zoneBox.y + zoneBox.h)
        << name << " drawn around " << cx << ", " << cy;
    // A centre can be right while the drawing is far too large; a zone 400 wide allows less than
    // 1000.
    EXPECT_LT(drawn.w, zoneBox.w * 2.5) << name;
  }
}

// The last argument uses the bundle name as the test's suffix in place of an index, so a failure
// names its bundle. Names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Installed, GeneratedBundle, ::testing::ValuesIn(allBundles()),
                         [](const auto& paramInfo) { return paramInfo.param; });
INSTANTIATE_TEST_SUITE_P(Installed, LocationBundle, ::testing::ValuesIn(kAnimals),
                         [](const auto& paramInfo) { return paramInfo.param; });
// The lambda runs on the spot to build the longer list, leaving kAnimals itself unchanged for the
// other suites.
INSTANTIATE_TEST_SUITE_P(Installed, ZonedBundle, ::testing::ValuesIn([] {
                           auto names = kAnimals;
                           names.push_back("choiceMenu");
                           return names;
                         }()),
                         [](const auto& paramInfo) { return paramInfo.param; });

// Rendered through the runtime, the sleeping animal covers a good part of its zone.
TEST(GeneratedBundleRender, SleepingAnimalsCoverTheirZones) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const char* preview = std::getenv("PELLOWIN_BUNDLE_PREVIEW");
  // Half the design canvas of 1920 × 1080. Clips are therefore scaled by 0.5 and zone coordinates
  // halved before they are compared with pixels.
  auto renderer = engine::Renderer::createOffscreen(960, 540);
  ASSERT_NE(renderer, nullptr);
  constexpr std::uint32_t kClear = 0x7FBF6A;
  for (const std::string& animal : kAnimals) {
    Loaded loaded = loadAndWait(kAssets + "/" + animal + "/bundle");
    ASSERT_TRUE(loaded.bundle) << loaded.error;
    const Rect zone = zoneOf(readJson(dataFileOf(animal)), "type", "animal");
    for (const std::string key : {"sleep", "idle", "eating", "walk", "abilityToWalk", "idleTap2"}) {
      const auto wanted = wantedTimelines(animal);
      // Not each animal has all of these steps; the absent ones are passed over.
      if (!wanted.count(key)) continue;
      auto clip = loaded.bundle->createClip(wanted.at(key));
      ASSERT_NE(clip, nullptr);
      clip->setScale(0.5f);
      // Picks a frame well inside the clip, where its motion is under way: of 24 frames, 12 for
      // eating and 8 for the others.
      clip->gotoAndStop(key == std::string("eating") ? clip->totalFrames() / 2 : clip->totalFrames() / 3);
      auto root = std::make_shared<engine::Container>();
      root->addChild(clip);
      renderer->renderFrame(*root, kClear);
      if (key == std::string("sleep")) {
        SDL_Surface* pixels = renderer->readPixels();
        ASSERT_NE(pixels, nullptr);
        int covered = 0, total = 0;
        // Samples every second pixel both ways. A zone of 400 × 300 becomes 200 × 150 pixels and
        // 7500 samples, of which more than 1250 must be covered.
        for (int y = int(zone.y / 2); y < int((zone.y + zone.h) / 2); y += 2)
          for (int x = int(zone.x / 2); x < int((zone.x + zone.w) / 2); x += 2, ++total) {
            // Rows are stepped by pitch, which may be larger than width times 4. The first three
            // bytes of a pixel are read as red, green and blue.
            const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
            // What is not close to the clear colour was drawn by the clip. The tolerance absorbs
            // small rounding differences.
            if (!engine::testing::near((std::uint32_t(p[0]) << 16) | (p[1] << 8) | p[2], kClear, 8)) ++covered;
          }
        // The surface from readPixels belongs to the caller and is freed after the last pixel is
        // read.
        SDL_FreeSurface(pixels);
        // Strictly greater, so a zone that was not found, with no samples at all, fails instead of
        // passing as 0 of 0.
        EXPECT_GT(covered, total / 6) << animal << ": " << covered << " of " << total;
      }
      if (preview) renderer->writePng(std::string(preview) + "/" + animal + "_" + key + ".png");
      root->dispose();
    }
    // Comes after the loop because the clips of all the steps are made from this one bundle.
    loaded.bundle->dispose();
  }
}

// The choice screen with every animal awake at once, and the intro at its own size: each
// draws something in every frame that is not the clear colour, and a preview shows them.
TEST(GeneratedBundleRender, ChoiceAndIntroDrawTheirPictures) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const char* preview = std::getenv("PELLOWIN_BUNDLE_PREVIEW");
  auto renderer = engine::Renderer::createOffscreen(960, 540);
  ASSERT_NE(renderer, nullptr);
  constexpr std::uint32_t kClear = 0x7FBF6A;
  // Counts samples that differ from the clear colour on a grid of every fourth pixel, 240 × 135 or
  // 32400 in all. It reads the last rendered frame, so renderFrame must come first.
  auto countDrawn = [&] {
    SDL_Surface* pixels = renderer->readPixels();
    int drawn = 0;
    for (int y = 0; y < 540; y += 4)
      for (int x = 0; x < 960; x += 4) {
        const auto* p = static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch + x * 4;
        if (!engine::testing::near((std::uint32_t(p[0]) << 16) | (p[1] << 8) | p[2], kClear, 8)) ++drawn;
      }
    SDL_FreeSurface(pixels);
    return drawn;
  };
  Loaded choice = loadAndWait(kAssets + "/choiceMenu/bundle");
  ASSERT_TRUE(choice.bundle) << choice.error;
  auto root = std::make_shared<engine::Container>();
  // All loops go into one container, in the key order of the map, and are rendered together.
  for (const auto& [animal, name] : wantedTimelines("choiceMenu")) {
    auto clip = choice.bundle->createClip(name);
    ASSERT_NE(clip, nullptr);
    clip->setScale(0.5f);
    clip->gotoAndStop(10);
    root->addChild(clip);
  }
  renderer->renderFrame(*root, kClear);
  // An average of 20 samples for each of 14 animals, 280 in total; the sum does not tell which
  // animal drew them.
  EXPECT_GT(countDrawn(), 14 * 20);
  if (preview) renderer->writePng(std::string(preview) + "/choice.png");
  root->dispose();
  choice.bundle->dispose();

  Loaded intro = loadAndWait(kAssets + "/introMovie/bundle");
  ASSERT_TRUE(intro.bundle) << intro.error;
  auto movie = intro.bundle->createClip(wantedTimelines("introMovie").at("introMovie"));
  ASSERT_NE(movie, nullptr);
  // Frames count from 1, so the list covers the first, two inner and the last: 1, 30, 60 and 90
  // for a movie of 90 frames.
  for (int frame : {1, movie->totalFrames() / 3, movie->totalFrames() * 2 / 3, movie->totalFrames()}) {
    auto holder = std::make_shared<engine::Container>();
    movie->gotoAndStop(frame);
    holder->addChild(movie);
    renderer->renderFrame(*holder, kClear);
    // The integer arithmetic runs left to right: 32400 samples, of which nine tenths, 29160, must
    // be exceeded.
    EXPECT_GT(countDrawn(), 960 * 540 / 16 * 9 / 10) << "the sky covers the canvas in frame " << frame;
    if (preview) renderer->writePng(std::string(preview) + "/intro_" + std::to_string(frame) + ".png");
    // The same movie goes into a new holder on the next pass, so it is taken out of this one first
    // and disposed only after the loop.
    holder->removeChild(movie.get());
  }
  movie->dispose();
  intro.bundle->dispose();
}

// Generating again gives the same bytes: no time, no thread order, nothing random in them.
TEST(GeneratedBundleTool, WritesTheSameBytesTwice) {
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path out = fs::temp_directory_path() / ("pellowin-bundlegen-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, since old files would be
  // compared as if just written.
  fs::remove_all(out);
  // Only standard output is silenced; error messages of the tool still reach the test log.
  const std::string command = std::string(BUNDLEGEN_PATH) + " --data '" + kData + "' --out '" + out.string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    // The output folder has the same layout as the installed tree, so the relative path finds the
    // counterpart.
    const fs::path installed = fs::path(kAssets) / fs::relative(entry.path(), out);
    std::ifstream a(entry.path(), std::ios::binary), b(installed, std::ios::binary);
    std::stringstream sa, sb;
    sa << a.rdbuf(), sb << b.rdbuf();
    // An installed file that cannot be opened reads as empty and so differs from a generated file
    // with content. Comparing to a bool keeps the bytes out of the message.
    EXPECT_TRUE(sa.str() == sb.str()) << installed << " differs";
    ++files;
  }
  // More than three files for each of 16 bundles, 48 in all, so a tool that exits with 0 but
  // writes little cannot pass.
  EXPECT_GT(files, 16 * 3);
  fs::remove_all(out);
}

}  // namespace
