/*
 * Checks how an animation bundle is loaded from a folder: a worker reads it and the result arrives
 * through a callback when the main thread drains its queue. Most tests write a small bundle to a
 * temporary folder, load it, and compare both the result and the trace lines. A bad manifest fails
 * the whole load, while a bad atlas or timeline is only left out. Tests that make clips flush the
 * disposal queue afterwards, since display objects are released through it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/anim/AnimationBundle.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/display/DisposalQueue.h"
#include "tests/engine/anim/TestBundle.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Takes at least 50 x 2 ms = 100 ms, and drains in every round so that a late post is still picked
// up.
void settle() {  // lets any worker finish and drains what it posted
  for (int k = 0; k < 50; ++k) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    MainThreadQueue::drain();
  }
}

TEST(AnimationBundle, LoadsOnALaterDrainNeverInsideLoad) {
  TempFolder dir;
  writeSmallBundle(dir.path());
  auto owner = std::make_shared<int>(0);
  AnimationBundlePtr bundle;
  // True only while the test is inside drain(), so the callback can tell whether it was called
  // from there or from load or another thread.
  bool draining = false;
  int calls = 0;
  AnimationBundle::load(dir.path(), owner, [&](AnimationBundlePtr b) {
    EXPECT_TRUE(draining);
    bundle = std::move(b);
    ++calls;
  });
  EXPECT_EQ(calls, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the worker is done by now
  // Even with the worker finished, nothing may arrive before this thread drains.
  EXPECT_EQ(calls, 0);
  // Gives up after 500 rounds, about a second, so a load that never completes fails the test
  // instead of hanging it.
  for (int k = 0; k < 500 && calls == 0; ++k) {
    draining = true;
    MainThreadQueue::drain();
    draining = false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(calls, 1);
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->folder(), dir.path());
  EXPECT_EQ(bundle->timelineNames(), (std::vector<std::string>{"blink", "swap", "walk"}));
  TimelinePtr walk = bundle->timeline("walk");
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->totalFrames(), 4);
  EXPECT_FLOAT_EQ(walk->fps(), 10);
  ASSERT_EQ(walk->parts().size(), 2u);
  EXPECT_EQ(walk->parts()[0].region, "body");
  EXPECT_FLOAT_EQ(walk->parts()[0].pivotX, 20);
  // Frames count from 1 to 4 here; 0 and 5 lie outside and give an empty frame rather than an
  // error.
  EXPECT_EQ(walk->frame(3).size(), 1u);
  EXPECT_TRUE(walk->frame(0).empty());
  EXPECT_TRUE(walk->frame(5).empty());
  EXPECT_EQ(bundle->timeline("rootTimeline"), nullptr);
  // More drains after the completion show that it is not delivered a second time.
  settle();
  EXPECT_EQ(calls, 1);
}

TEST(AnimationBundle, OwnerGoneBeforeCompletionGetsNoCall) {
  TempFolder dir;
  writeSmallBundle(dir.path());
  // One folder loads and the other fails, so both the success and the failure callback are
  // covered.
  for (const std::string& folder : {dir.path().string(), (dir.path() / "missing").string()}) {
    auto owner = std::make_shared<int>(0);
    int calls = 0;
    AnimationBundle::load(
        folder, owner, [&](AnimationBundlePtr) { ++calls; }, [&](const std::string&) { ++calls; });
    // The completion can run only in a drain on this thread, so the owner is surely gone before it
    // could be called, however fast the worker is. Settling inside the loop body also keeps the
    // counter alive for as long as a callback might touch it.
    owner.reset();
    settle();
    EXPECT_EQ(calls, 0) << folder;
  }
}

TEST(AnimationBundle, UnreadableManifestFailsWithAMessage) {
  struct Case {
    const char* what;
    const char* manifest;  // nullptr: no bundle.json at all
    const char* expected;
  };
  for (const Case c : {Case{"missing", nullptr, "cannot read"},
                       {"not JSON", "{ atlases: [", "not a JSON object"},
                       {"an array", "[1, 2]", "not a JSON object"},
                       {"other format", R"({"format": 2, "atlases": [], "timelines": []})", "format 1"},
                       {"no format", R"({"atlases": [], "timelines": []})", "format 1"}}) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    // With a null manifest the folder stays empty, which is the "cannot read" case.
    if (c.manifest) BundleWriter(dir.path()).addFile("bundle.json", c.manifest);
    TraceCapture traces;
    const LoadOutcome outcome = loadAndWait(dir.path());
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.bundle, nullptr);
    EXPECT_NE(outcome.error.find(c.expected), std::string::npos) << outcome.error;
    // The reason reaches both the error callback and one trace line, and the trace also names the
    // folder.
    EXPECT_EQ(countLines(traces.lines(), {dir.path(), "failed to load", c.expected}), 1);
  }
}

// Each bad timeline is left out with a trace naming the bundle and the timeline; the good
// one beside it still loads.
TEST(AnimationBundle, BadTimelinesAreLeftOutAndTheRestLoads) {
  // Two frames at 10 fps: the first draws "body" once, the second draws nothing. A row holds the
  // part index, x, y, the two scales, the rotation in degrees and the alpha.
  const auto good = BundleWriter::timeline(10, {{"body"}}, {{{0, 1, 2, 1, 1, 0, 1}}, {}});
  // Copies the good timeline and replaces one key, so each case is wrong in a single way and the
  // reason in the trace can only come from that.
  auto with = [&good](const char* key, nlohmann::json value) {
    auto t = good;
    t[key] = std::move(value);
    return t.dump();
  };
  // Replaces the only row of the first frame and leaves the frame count valid, so the row check is
  // what rejects it.
  auto withRow = [&good](nlohmann::json row) {
    auto t = good;
    t["frames"][0][0] = std::move(row);
    return t.dump();
  };
  struct Case {
    const char* what;
    std::string text;  // empty: listed, but no file
    const char* reason;
  };
  // The good timeline has two frames, so declaring 3 or 1 breaks the match from either side. With
  // a single part, index 1 is already one past the end. The value 1e300 is valid JSON and fits a
  // double but not a float, and is refused like text in a row.
  const Case cases[] = {
      {"region in no atlas", with("parts", {{{"region", "nose"}}}), "\"nose\" is in no atlas"},
      {"part without region", with("parts", {{{"pivot", {1, 2}}}}), "has no region"},
      {"bad pivot", with("parts", {{{"region", "body"}, {"pivot", {1}}}}), "pivot"},
      {"zero frames", with("frameCount", 0), "frameCount"},
      {"negative frames", with("frameCount", -3), "frameCount"},
      {"fractional frames", with("frameCount", 2.5), "frameCount"},
      {"frames as text", with("frameCount", "2"), "frameCount"},
      {"too many frames", with("frameCount", 100001), "frameCount"},
      {"fewer frames than declared", with("frameCount", 3), "exactly frameCount"},
      {"more frames than declared", with("frameCount", 1), "exactly frameCount"},
      {"a frame not an array", with("frames", {1, {}}), "frame 1"},
      {"short row", withRow({0, 1, 2, 1, 1, 0}), "not 7 numbers"},
      {"long row", withRow({0, 1, 2, 1, 1, 0, 1, 1}), "not 7 numbers"},
      {"text in a row", withRow({0, "1", 2, 1, 1, 0, 1}), "not 7 numbers"},
      {"huge value", withRow({0, 1e300, 2, 1, 1, 0, 1}), "not 7 numbers"},
      {"part index past the end", withRow({1, 1, 2, 1, 1, 0, 1}), "names part 1 of 1"},
      {"negative part index", withRow({-1, 1, 2, 1, 1, 0, 1}), "names part -1"},
      {"fractional part index", withRow({0.5, 1, 2, 1, 1, 0, 1}), "names part 0.5"},
      {"no fps", [&good] { auto t = good; t.erase("fps"); return t.dump(); }(), "fps"},
      {"zero fps", with("fps", 0), "fps"},
      {"fps too high", with("fps", 500), "fps"},
      {"not JSON", "{\"fps\": 10, ", "not a JSON object"},
      {"missing file", "", "cannot read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    BundleWriter writer(dir.path());
    writer.addAtlas("parts", {{"body", 4, 4}});
    writer.addTimeline("good", good);
    if (c.text.empty()) {
      // The name goes into the manifest without a file behind it, so the failure comes from
      // reading the timeline and not from the manifest.
      writer.listTimeline("bad");
    } else {
      writer.addFile("bad.timeline.json", c.text);
      writer.listTimeline("bad");
    }
    writer.writeManifest();
    TraceCapture traces;
    const LoadOutcome outcome = loadAndWait(dir.path());
    ASSERT_TRUE(outcome.bundle) << outcome.error;
    EXPECT_EQ(outcome.bundle->timelineNames(), std::vector<std::string>{"good"});
    EXPECT_EQ(outcome.bundle->timeline("bad"), nullptr);
    // The lambda builds the full trace text only when the check fails, because gtest evaluates the
    // streamed part only then.
    EXPECT_EQ(countLines(traces.lines(), {dir.path(), "timeline \"bad\"", c.reason, "left out"}), 1) << [&] {
      std::string all;
      for (const auto& l : traces.lines()) all += l + "\n";
      return all;
    }();
    // Asking for a clip of a left-out timeline gives null and a trace line of its own, apart from
    // the one written at load.
    EXPECT_EQ(outcome.bundle->createClip("bad"), nullptr);
    EXPECT_EQ(countLines(traces.lines(), {dir.path(), "no timeline \"bad\""}), 1);
    EXPECT_TRUE(outcome.bundle->createClip("good"));
    DisposalQueue::flush();
  }
}

TEST(AnimationBundle, BadManifestEntriesAndAtlasesAreLeftOut) {
  TempFolder dir;
  BundleWriter writer(dir.path());
  writer.addAtlas("parts", {{"body", 4, 4}});
  writer.addAtlas("more", {{"body", 8, 8}, {"tail", 2, 2}});  // "body" again: the first atlas keeps it
  // The description is valid, but nopage.png is never written, so the atlas fails on its picture.
  writer.addFile("nopage.atlas.json", R"({"image": "nopage.png", "regions": [{"name": "leg", "x": 0, "y": 0, "width": 1, "height": 1}]})");
  writer.listAtlas("nopage");
  writer.addFile("broken.atlas.json", "{ not json");
  writer.listAtlas("broken");
  // A name must not lead out of the bundle folder; this one is refused as a name, as is the
  // timeline name further down.
  writer.listAtlas("../outside");
  writer.addTimeline("good", BundleWriter::timeline(10, {{"body"}, {"tail"}}, {{{0, 0, 0, 1, 1, 0, 1}}}));
  // Region "leg" is described only by the atlas that lost its page, so dropping that atlas must
  // take this timeline with it.
  writer.addTimeline("leg", BundleWriter::timeline(10, {{"leg"}}, {{{0, 0, 0, 1, 1, 0, 1}}}));
  writer.listTimeline("good");  // listed twice
  writer.listTimeline("../../etc/passwd");
  writer.writeManifest();

  TraceCapture traces;
  const LoadOutcome outcome = loadAndWait(dir.path());
  ASSERT_TRUE(outcome.bundle) << outcome.error;
  // The second listing of "good" is traced and ignored, so the name appears once.
  EXPECT_EQ(outcome.bundle->timelineNames(), std::vector<std::string>{"good"});
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "atlas \"nopage\"", "nopage.png"}), 1);
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "atlas \"broken\""}), 1);
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "../outside", "not a valid name"}), 1);
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "../../etc/passwd", "not a valid name"}), 1);
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "\"good\" is listed twice"}), 1);
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "timeline \"leg\"", "\"leg\" is in no atlas"}), 1);
  EXPECT_EQ(countLines(traces.lines(), {dir.path(), "region \"body\"", "earlier"}), 1);
  auto clip = outcome.bundle->createClip("good");
  ASSERT_TRUE(clip);
  ASSERT_EQ(clip->numChildren(), 1);
  // Width 4 is the region of the first atlas; 8 would mean that the later "body" had replaced it.
  EXPECT_EQ(dynamic_cast<Image*>(clip->childAt(0))->texture()->width(), 4);  // from "parts"
  DisposalQueue::flush();
}

// Pages decode as the stores' pictures: PNG or JPEG only, shrunk to the pixels shown where
// several page pixels fall on one screen pixel and kept whole where the bundle is drawn at
// their size or larger. Regions measure in design pixels whatever the page keeps.
TEST(AnimationBundle, PagesKeepThePixelsShownAndRegionsTheirDesignSize) {
  TempFolder dir;
  BundleWriter writer(dir.path());
  // The regions lie side by side: 120 + 48 = 168 wide, and as high as the taller one, 60.
  writer.addAtlas("parts", {{"body", 120, 60, 0xFF0000FF}, {"eye", 48, 48, 0x0000FFFF}});  // a 168 x 60 page
  writer.addFile("bitmap.atlas.json",
                 R"({"image": "bitmap.png", "regions": [{"name": "leg", "x": 0, "y": 0, "width": 4, "height": 4}]})");
  writer.listAtlas("bitmap");
  SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  // Writes BMP data under a .png name, so the atlas can be refused only by looking at the content,
  // not at the extension.
  ASSERT_EQ(SDL_SaveBMP(bitmap, (dir.path() / "bitmap.png").c_str()), 0);
  SDL_FreeSurface(bitmap);
  // Both parts are in one frame, so the clip has body as child 0 and eye as child 1.
  writer.addTimeline("pose", BundleWriter::timeline(10, {{"body"}, {"eye"}}, {{{0, 0, 0, 1, 1, 0, 1}, {1, 0, 0, 1, 1, 0, 1}}}));
  writer.writeManifest();

  struct Case {
    float pagePixelsPerScreenPixel;
    // The kept size is the page divided by the ratio: 168 / 1.5 = 112 and 60 / 1.5 = 40. At 1 or
    // below nothing is divided, as enlarging would add no detail.
    int keptWidth, keptHeight;
  } cases[] = {{2, 84, 30}, {1.5f, 112, 40}, {1, 168, 60}, {0.75f, 168, 60}, {0.5f, 168, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE("page pixels per screen pixel " + std::to_string(c.pagePixelsPerScreenPixel));
    TraceCapture traces;
    const LoadOutcome outcome = loadAndWait(dir.path(), c.pagePixelsPerScreenPixel);
    ASSERT_TRUE(outcome.bundle) << outcome.error;
    EXPECT_EQ(countLines(traces.lines(), {dir.path(), "atlas \"bitmap\"", "neither PNG nor JPEG"}), 1);
    auto clip = outcome.bundle->createClip("pose");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->numChildren(), 2);
    const auto& body = dynamic_cast<Image*>(clip->childAt(0))->texture();
    // At ratio 2 the body covers only 60 x 30 pixels of the kept page, yet must still measure 120
    // x 60, or layouts would change with the screen.
    EXPECT_FLOAT_EQ(body->width(), 120);
    EXPECT_FLOAT_EQ(body->height(), 60);
    EXPECT_FLOAT_EQ(dynamic_cast<Image*>(clip->childAt(1))->texture()->width(), 48);
    // Goes past the region to the page it is cut from, the one place where the shrinking shows.
    const SDL_Surface* page = body->source()->surface();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->w, c.keptWidth);
    EXPECT_EQ(page->h, c.keptHeight);
    DisposalQueue::flush();
  }
}

}  // namespace
