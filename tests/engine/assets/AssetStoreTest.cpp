/*
 * Runs AssetStore against pictures, sounds, JSON and atlas files written into a temporary folder,
 * and checks what can be looked up afterwards and which callbacks arrived. A test writes files,
 * queues paths or nested stores and starts loadQueue, whose callbacks arrive while the test pumps
 * the main-thread queue. startLoad returns at once, so a test can act in the middle of a load,
 * while load pumps until completion. Remote items go to a FakeFetcher, whose answers the test
 * gives by hand.
 */
#include "engine/assets/AssetStore.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/assets/WorkerPool.h"
#include "engine/display/Image.h"
#include "engine/render/Renderer.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
using namespace assettest;

namespace {

// What the callbacks of one load reported. The two flags catch a broken order: completion has to
// be the last callback, and a count alone would not show an error or a progress step that came
// after it.
struct LoadResult {
  std::vector<std::pair<std::string, std::string>> errors;
  std::vector<double> progress;
  int completions = 0;
  bool errorAfterCompletion = false;
  bool progressAfterCompletion = false;
};

// Starts a load whose callbacks write into a shared result.
std::shared_ptr<LoadResult> startLoad(AssetStore& store) {
  // Each callback holds its own reference to the result, so one that arrives after the test
  // dropped its pointer still writes into live memory.
  auto result = std::make_shared<LoadResult>();
  store.loadQueue([result] { ++result->completions; },
                  [result](const std::string& item, const std::string& message) {
                    result->errors.emplace_back(item, message);
                    if (result->completions) result->errorAfterCompletion = true;
                  },
                  [result](double ratio) {
                    result->progress.push_back(ratio);
                    if (result->completions) result->progressAfterCompletion = true;
                  });
  return result;
}

std::shared_ptr<LoadResult> load(AssetStore& store) {
  auto result = startLoad(store);
  // A load that does not finish is reported here, but the result is returned all the same, so the
  // caller's checks then run on whatever had arrived.
  EXPECT_TRUE(pumpUntil([&] { return result->completions > 0; })) << "the load never completed";
  return result;
}

// regions is JSON text already joined with commas, as region() makes it. Nothing is escaped, so
// names and paths must not contain quotes or backslashes.
std::string atlasJson(const std::string& image, const std::string& regions) {
  return R"({"image": ")" + image + R"(", "regions": [)" + regions + "]}";
}
std::string region(const std::string& name, int x, int y, int w, int h) {
  return R"({"name": ")" + name + R"(", "x": )" + std::to_string(x) + R"(, "y": )" + std::to_string(y) +
         R"(, "width": )" + std::to_string(w) + R"(, "height": )" + std::to_string(h) + "}";
}

// A fetcher that answers when the test says so, from the main thread.
class FakeFetcher : public RemoteFetcher {
 public:
  struct Request {
    std::string url;
    Callback callback;
  };
  // Only stores the request. The callback runs when the test calls answer, which lets a test hold
  // a batch open for as long as it needs.
  void fetch(const std::string& url, Callback callback) override { m_requests.push_back({url, std::move(callback)}); }
  std::size_t pending() const { return m_requests.size(); }
  const std::string& nextUrl() const { return m_requests.front().url; }
  // Answers the oldest request, so there must be one pending. The request is moved out and popped
  // before its callback runs, so a callback that fetches again finds the queue in order.
  void answer(int status, const std::string& body) {
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    request.callback(status, std::vector<std::uint8_t>(body.begin(), body.end()));
  }

 private:
  std::deque<Request> m_requests;
};

class AssetStoreTest : public ::testing::Test {
 protected:
  TempDir m_dir;
  // The root is a subfolder of the temporary folder, which leaves room beside it for files that
  // lie outside the root but are still removed with the test.
  fs::path root() const { return m_dir.path() / "app"; }
  fs::path file(const std::string& relative) const { return root() / relative; }
  void SetUp() override { fs::create_directories(root()); }
};

TEST_F(AssetStoreTest, LoadsEachKindUnderItsBaseName) {
  writeBytes(file("assets/data/catData.json"), R"({"touchObjects": []})");
  writeBytes(file("assets/data/localization/en.json"), R"({"play": "Play"})");
  // A file of no known kind in a queued folder is passed over: it is not in the count of 6 below
  // and raises no error.
  writeBytes(file("assets/data/readme.txt"), "skipped");
  writeImage(file("base/back_btn.png"), 40, 20, 0xFF0000FF);
  writeImage(file("common/assets/marketBG.jpg"), 16, 8, 0x00FF00FF);
  writeImage(file("base/ui.png"), 64, 32, 0x0000FFFF);
  writeBytes(file("base/ui.atlas.json"),
             atlasJson("ui.png", region("check_box", 0, 0, 32, 32) + "," + region("close_btn", 32, 0, 32, 16)));
  writeWav(file("assets/baseSounds/click.wav"), 4410);

  AssetStore store(2, root());
  store.enqueue("assets/data");
  store.enqueue("base/");
  store.enqueue("common/assets/marketBG.jpg");
  store.enqueue("assets/baseSounds");
  // Two JSON files, one texture and one atlas (its page is not an item), one JPEG, one sound.
  EXPECT_EQ(store.numQueuedAssets(), 6u);
  auto result = load(store);
  EXPECT_TRUE(result->errors.empty());
  EXPECT_EQ(store.numQueuedAssets(), 0u);

  ASSERT_TRUE(store.getObject("en"));
  EXPECT_EQ((*store.getObject("en"))["play"], "Play");
  EXPECT_TRUE(store.getObject("catData"));
  ASSERT_TRUE(store.getTexture("back_btn"));
  EXPECT_FLOAT_EQ(store.getTexture("back_btn")->width(), 20);  // 40 pixels at scale 2
  EXPECT_FLOAT_EQ(store.getTexture("back_btn")->height(), 10);
  ASSERT_TRUE(store.getTexture("marketBG"));
  ASSERT_TRUE(store.getTexture("close_btn"));
  EXPECT_FLOAT_EQ(store.getTexture("close_btn")->width(), 16);
  // region() stays in page pixels while width() is scaled: the button begins at pixel 32, and its
  // 32 pixels read as 16 at scale 2.
  EXPECT_EQ(store.getTexture("close_btn")->region().x, 32);
  EXPECT_EQ(store.getTexture("ui"), nullptr);  // the page is no texture of its own
  // The names come back sorted, with atlas regions and loose pictures in one list.
  EXPECT_EQ(store.getTextureNames(), (std::vector<std::string>{"back_btn", "check_box", "close_btn", "marketBG"}));
  ASSERT_TRUE(store.getSound("click"));
  EXPECT_EQ(store.getSound("click")->rate(), Sound::DEFAULT_RATE);
  EXPECT_EQ(store.getSoundNames(), std::vector<std::string>{"click"});
}

TEST_F(AssetStoreTest, SoundsDecodeAtTheRateTheStoreIsTold) {
  writeWav(file("voice/hello.wav"), 2205, 22050);
  AssetStore store(1, root());
  // The rate is set before the load because it applies when the sound is decoded. The file is
  // written with 22050, so a sound that kept the rate of its file would fail the check below.
  store.setSoundRate(44100);
  store.enqueue("voice");
  load(store);
  ASSERT_TRUE(store.getSound("hello"));
  EXPECT_EQ(store.getSound("hello")->rate(), 44100);
}

TEST_F(AssetStoreTest, AtlasPageNamedOtherwiseIsStillNoLooseTexture) {
  writeImage(file("f/sheet.png"), 32, 32, 0xFFFFFFFF);
  // The atlas is called ui and its page sheet, so the page can be recognised only by the image
  // entry inside the atlas, not by a shared base name.
  writeBytes(file("f/ui.atlas.json"), atlasJson("sheet.png", region("a", 0, 0, 8, 8)));
  AssetStore store(1, root());
  store.enqueue("f");
  load(store);
  EXPECT_TRUE(store.getTexture("a"));
  EXPECT_EQ(store.getTexture("sheet"), nullptr);
}

TEST_F(AssetStoreTest, DoubleSlashInAQueuedPathReadsAsOne) {
  writeImage(file("androidAssets/logo/assets/logo_en.png"), 4, 4, 0xFFFFFFFF);
  AssetStore store(1, root());
  // The two pieces join to "assets//logo_en.png".
  store.enqueue("androidAssets/logo/assets/" + std::string("/logo_en.png"));
  auto result = load(store);
  EXPECT_TRUE(result->errors.empty());
  EXPECT_TRUE(store.getTexture("logo_en"));
}

TEST_F(AssetStoreTest, NestedLookUpsSearchOwnItemsFirstThenNestedStoresInOrder) {
  // Each picture has its own width, so at scale 1 the width found tells which file answered: 10 is
  // from main, 20 and 30 from a, 40 and 50 from b.
  writeImage(file("main/shared.png"), 10, 10, 0xFFFFFFFF);
  writeImage(file("a/shared.png"), 20, 20, 0xFFFFFFFF);
  writeImage(file("a/both.png"), 30, 30, 0xFFFFFFFF);
  writeImage(file("b/both.png"), 40, 40, 0xFFFFFFFF);
  writeImage(file("b/onlyB.png"), 50, 50, 0xFFFFFFFF);
  writeBytes(file("b/bData.json"), "[1, 2]");

  AssetStore main(1, root());
  auto a = std::make_shared<AssetStore>(1, root());
  auto b = std::make_shared<AssetStore>(1, root());
  main.enqueue("main");
  a->enqueue("a");
  b->enqueue("b");
  main.enqueue(a, "screenAssets");
  main.enqueue(b, "voiceAssets");
  // One item of its own, two from a and three from b make 6.
  EXPECT_EQ(main.numQueuedAssets(), 6u);  // the nested stores' queues load with this one
  load(main);
  EXPECT_EQ(a->numQueuedAssets(), 0u);

  EXPECT_FLOAT_EQ(main.getTexture("shared")->width(), 10);  // own first
  EXPECT_FLOAT_EQ(main.getTexture("both")->width(), 30);    // then the first nested store
  EXPECT_FLOAT_EQ(main.getTexture("onlyB")->width(), 50);
  EXPECT_TRUE(main.getObject("bData"));
  EXPECT_FLOAT_EQ(a->getTexture("shared")->width(), 20);  // the nested store holds its own items
  EXPECT_EQ(a->getTexture("onlyB"), nullptr);
  // shared exists in main and a, both in a and b, yet each name is listed once.
  EXPECT_EQ(main.getTextureNames(), (std::vector<std::string>{"both", "onlyB", "shared"}));

  // Nesting the same store again under its name keeps one of that name, in its place.
  writeImage(file("a2/onlyB.png"), 60, 60, 0xFFFFFFFF);
  // The purge empties a, which then holds onlyB at width 60 and nothing else. Finding 60 below
  // proves that a kept its place before b: had it moved to the end, b's picture of width 50 would
  // answer first.
  a->purge();
  a->enqueue("a2");
  main.enqueue(a, "screenAssets");
  load(main);
  EXPECT_FLOAT_EQ(main.getTexture("onlyB")->width(), 60);
  EXPECT_EQ(main.getTexture("shared")->width(), 10);
  EXPECT_FLOAT_EQ(main.getTexture("both")->width(), 40);  // the screen store's "both" is gone
  // With false the store is only taken out of the search and keeps its items; b's onlyB of width
  // 50 shows again.
  main.removeStore("screenAssets", false);
  EXPECT_FLOAT_EQ(main.getTexture("onlyB")->width(), 50);
  EXPECT_TRUE(a->getTexture("onlyB"));  // removed, not disposed
}

TEST_F(AssetStoreTest, NestingAStoreInsideItselfIsRefused) {
  TraceCapture traces;
  auto a = std::make_shared<AssetStore>(1, root());
  auto b = std::make_shared<AssetStore>(1, root());
  a->enqueue(b, "b");
  // a already holds b, so this would close a ring; the next call is the shortest ring, a store
  // inside itself. A look-up that followed either one would not end, nor would a load that walked
  // the nested stores.
  b->enqueue(a, "a");
  a->enqueue(a, "self");
  EXPECT_TRUE(traces.contains("cannot nest"));
  load(*a);
  EXPECT_EQ(a->getTexture("anything"), nullptr);  // no endless search
}

TEST_F(AssetStoreTest, PrefixLookUpsAreInFrameOrderAcrossAtlasAndLooseTextures) {
  // Regions listed out of order; one frame is a loose file; another sequence shares the folder.
  writeImage(file("anim/fx.png"), 40, 10, 0xFFFFFFFF);
  writeBytes(file("anim/fx.atlas.json"),
             atlasJson("fx.png", region("smoke_0002", 20, 0, 10, 10) + "," + region("smoke_0000", 0, 0, 10, 10) + "," +
                                     region("smoke_0001", 10, 0, 10, 10) + "," +
                                     region("helpParticles_0000", 30, 0, 10, 10)));
  writeImage(file("anim/smoke_0003.png"), 7, 7, 0xFFFFFFFF);
  auto nested = std::make_shared<AssetStore>(1, root());
  writeImage(file("more/loadingMouseKey_0001.png"), 3, 3, 0xFFFFFFFF);
  writeImage(file("more/loadingMouseKey_0000.png"), 2, 2, 0xFFFFFFFF);
  nested->enqueue("more");

  AssetStore store(1, root());
  store.enqueue("anim");
  store.enqueue(nested, "screenAssets");
  load(store);

  const auto smoke = store.getTextures("smoke");
  ASSERT_EQ(smoke.size(), 4u);
  // The x position on the page tells the frames apart. The atlas lists them as 20, 0, 10 and they
  // must come back as 0, 10, 20; the loose file follows as frame 3, known by its width of 7.
  EXPECT_EQ(smoke[0]->region().x, 0);
  EXPECT_EQ(smoke[1]->region().x, 10);
  EXPECT_EQ(smoke[2]->region().x, 20);
  EXPECT_EQ(smoke[3]->region().w, 7);
  // The other sequence in the same atlas is found under its own prefix and did not add to the four
  // smoke frames.
  EXPECT_EQ(store.getTextures("helpParticles").size(), 1u);
  const auto mouse = store.getTextures("loadingMouseKey");
  ASSERT_EQ(mouse.size(), 2u);
  EXPECT_EQ(mouse[0]->region().w, 2);
  EXPECT_EQ(mouse[1]->region().w, 3);
  EXPECT_TRUE(store.getTextures("nothing").empty());
}

TEST_F(AssetStoreTest, CompletionNeverComesInsideTheLoadCall) {
  writeBytes(file("d/x.json"), "{}");
  for (bool empty : {true, false}) {
    AssetStore store(1, root());
    // An empty queue takes the same path as a full one: it also completes later, once, after a
    // progress of 1.0.
    if (!empty) store.enqueue("d/x.json");
    auto result = startLoad(store);
    // Checked before the first pump: a caller can finish its own set-up after loadQueue returns
    // and not be overtaken by a callback.
    EXPECT_EQ(result->completions, 0) << (empty ? "empty queue" : "one item");
    EXPECT_TRUE(result->progress.empty());
    EXPECT_TRUE(pumpUntil([&] { return result->completions > 0; }));
    EXPECT_EQ(result->completions, 1);
    ASSERT_FALSE(result->progress.empty());
    EXPECT_DOUBLE_EQ(result->progress.back(), 1.0);
    EXPECT_FALSE(result->progressAfterCompletion);
  }
}

TEST_F(AssetStoreTest, ProgressRisesToOne) {
  for (int i = 0; i < 8; ++i) writeImage(file("p/img" + std::to_string(i) + ".png"), 8, 8, 0xFFFFFFFF);
  writeBytes(file("p/bad.json"), "{");
  AssetStore store(1, root());
  store.enqueue("p");
  auto result = load(store);
  ASSERT_EQ(result->progress.size(), 9u);  // failed items count too
  // Strictly greater, so two items may not report the same ratio, and the item that failed has to
  // move it as well.
  for (std::size_t i = 1; i < result->progress.size(); ++i) EXPECT_GT(result->progress[i], result->progress[i - 1]);
  EXPECT_DOUBLE_EQ(result->progress.back(), 1.0);
  EXPECT_EQ(result->completions, 1);
}

// Each bad input fails alone, with a traced error for that item; the good file still loads.
TEST_F(AssetStoreTest, BadInputFailsThatItemAndTheRestLoads) {
  struct Case {
    const char* what;
    // Prepares the files of one case under a freshly emptied root. It does nothing for the cases
    // whose queued path is wrong by itself.
    std::function<void(const fs::path& root)> make;
    std::string queued;
    std::string reported;  // the item onError names
    std::string missing;   // a name that must not be found afterwards
  };
  const fs::path outside = m_dir.path() / "outside";
  // The picture exists and is valid, so the cases that point at it can fail only because it lies
  // outside the root, not because it is missing or damaged.
  writeImage(outside / "secret.png", 4, 4, 0xFFFFFFFF);
  const std::vector<Case> cases = {
      {"truncated PNG",
       [](const fs::path& r) {
         writeImage((r / "bad/broken.png"), 64, 64, 0x123456FF);
         const std::string whole = readFile((r / "bad/broken.png"));
         // Keeping the first half leaves the PNG signature in place, so the file is taken for a
         // PNG and fails only while its data is decoded.
         writeBytes((r / "bad/broken.png"), whole.substr(0, whole.size() / 2));
       },
       "bad/broken.png", "bad/broken.png", "broken"},
      // Only PNG and JPEG are decoded: the other formats' decoders are never reached from an asset
      // file (the SVG one leaks on a damaged picture).
      {"SVG named as a PNG",
       [](const fs::path& r) {
         writeBytes((r / "bad/vector.png"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect)");
       },
       "bad/vector.png", "bad/vector.png", "vector"},
      {"BMP named as a PNG",
       [](const fs::path& r) {
         SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
         // SDL_SaveBMP creates no folders, so this one has to exist before the save.
         fs::create_directories(r / "bad");
         SDL_SaveBMP(s, (r / "bad/bitmap.png").c_str());
         SDL_FreeSurface(s);
       },
       "bad/bitmap.png", "bad/bitmap.png", "bitmap"},
      {"JSON that does not parse", [](const fs::path& r) { writeBytes((r / "bad/data.json"), "{\"a\": [1,"); },
       "bad", "bad/data.json", "data"},
      {"sound that does not decode", [](const fs::path& r) { writeBytes((r / "bad/noise.wav"), "RIFF"); },
       "bad", "bad/noise.wav", "noise"},
      {"atlas without a page", [](const fs::path& r) { writeBytes((r / "bad/x.atlas.json"), R"({"regions": []})"); },
       "bad", "bad/x.atlas.json", ""},
      {"missing file", [](const fs::path&) {}, "bad/none.png", "bad/none.png", "none"},
      {"parent path out of the root", [](const fs::path&) {}, "../outside/secret.png", "../outside/secret.png",
       "secret"},
      {"absolute path out of the root", [](const fs::path&) {}, outside.string() + "/secret.png",
       outside.string() + "/secret.png", "secret"},
      {"symlinked file leading out",
       [&](const fs::path& r) {
         fs::create_directories((r / "bad"));
         fs::create_symlink(outside / "secret.png", (r / "bad/secret.png"));
       },
       "bad", "bad/secret.png", "secret"},
      {"symlinked folder leading out",
       [&](const fs::path& r) { fs::create_directory_symlink(outside, (r / "linked")); }, "linked",
       "linked", "secret"},
      {"atlas page out of the root",
       [](const fs::path& r) {
         // The page path counts from the atlas's own folder: from app/bad two steps up is the
         // temporary folder, where outside/secret.png does exist.
         writeBytes((r / "bad/y.atlas.json"), atlasJson("../../outside/secret.png", region("r", 0, 0, 1, 1)));
       },
       "bad", "bad/y.atlas.json", "r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the last case left. remove_all deletes a symlink and not what it points to, so
    // the picture outside the root survives the symlink cases for the ones that follow.
    fs::remove_all(root());
    writeImage(file("good/ok.png"), 4, 4, 0xFFFFFFFF);
    c.make(root());
    TraceCapture traces;
    AssetStore store(1, root());
    store.enqueue(c.queued);
    store.enqueue("good");
    auto result = load(store);
    // Exactly one error, and an ASSERT because the next line reads the first entry.
    ASSERT_EQ(result->errors.size(), 1u);
    EXPECT_EQ(result->errors[0].first, c.reported) << result->errors[0].second;
    EXPECT_TRUE(traces.contains(c.reported)) << "no trace for the item";
    EXPECT_FALSE(result->errorAfterCompletion);
    EXPECT_EQ(result->completions, 1);
    EXPECT_TRUE(store.getTexture("ok"));
    // An atlas without a page has no name to look up, so its case leaves this empty. Otherwise the
    // name is tried as each of the three kinds, so a failed item stored under the wrong kind is
    // noticed too.
    if (!c.missing.empty()) {
      EXPECT_EQ(store.getTexture(c.missing), nullptr);
      EXPECT_EQ(store.getObject(c.missing), nullptr);
      EXPECT_EQ(store.getSound(c.missing), nullptr);
    }
  }
}

TEST_F(AssetStoreTest, AtlasRegionOutsideItsPageFailsAndTheValidRegionsLoad) {
  writeImage(file("ui/ui.png"), 32, 32, 0xFFFFFFFF);
  // The page is 32 x 32. The first region fills it exactly, which is allowed; the second ends at
  // 16 + 32 = 48 and is refused. The error names the atlas file, not the region.
  writeBytes(file("ui/ui.atlas.json"), atlasJson("ui.png", region("inside", 0, 0, 32, 32) + "," +
                                                               region("outside", 16, 16, 32, 32)));
  AssetStore store(1, root());
  store.enqueue("ui");
  auto result = load(store);
  ASSERT_EQ(result->errors.size(), 1u);
  EXPECT_EQ(result->errors[0].first, "ui/ui.atlas.json");
  EXPECT_TRUE(store.getTexture("inside"));
  EXPECT_EQ(store.getTexture("outside"), nullptr);
  EXPECT_EQ(result->completions, 1);
}

TEST_F(AssetStoreTest, TwoOverlappingBatchesEachCompleteWithTheirOwnItems) {
  for (int i = 0; i < 6; ++i) writeImage(file("screen/s" + std::to_string(i) + ".png"), 8, 8, 0xFFFFFFFF);
  auto fetcher = std::make_shared<FakeFetcher>();
  AssetStore store(1, root());
  store.setRemoteFetcher(fetcher);
  store.enqueue("screen");
  auto first = startLoad(store);
  store.enqueue("http://example.test/plw/versions.json");
  // Starting the first load emptied the queue, so the count is 1 and not 7. What is queued from
  // here on belongs to the second batch.
  EXPECT_EQ(store.numQueuedAssets(), 1u);
  auto second = startLoad(store);
  ASSERT_TRUE(pumpUntil([&] { return first->completions > 0; }));
  // The first batch finishes with its own six steps while the remote item is still open, so
  // neither batch waits for the other.
  EXPECT_EQ(first->progress.size(), 6u);
  EXPECT_EQ(second->completions, 0);  // still waiting for its answer
  ASSERT_EQ(fetcher->pending(), 1u);
  EXPECT_EQ(fetcher->nextUrl(), "http://example.test/plw/versions.json");
  fetcher->answer(200, R"({"en": 3})");
  ASSERT_TRUE(pumpUntil([&] { return second->completions > 0; }));
  // A single step straight to 1.0: the six pictures of the first batch are not part of this ratio.
  EXPECT_EQ(second->progress, std::vector<double>{1.0});
  ASSERT_TRUE(store.getObject("versions"));
  EXPECT_EQ((*store.getObject("versions"))["en"], 3);
  EXPECT_EQ(first->completions, 1);
}

TEST_F(AssetStoreTest, RemoteItemsFailCleanly) {
  struct Case {
    const char* what;
    bool withFetcher;
    int status;
    std::string body;
  };
  for (const Case& c : {Case{"no fetcher", false, 0, ""}, Case{"not found", true, 404, ""},
                        Case{"no answer", true, 0, ""}, Case{"not JSON", true, 200, "<html>"}}) {
    SCOPED_TRACE(c.what);
    TraceCapture traces;
    auto fetcher = std::make_shared<FakeFetcher>();
    AssetStore store(1, root());
    if (c.withFetcher) store.setRemoteFetcher(fetcher);
    store.enqueue("https://example.test/plw/versions.json?r=1");
    auto result = startLoad(store);
    // Answering here relies on the request having been made inside loadQueue, since nothing has
    // been pumped yet. The callback runs within this call, but completion must still wait for the
    // pump.
    if (c.withFetcher) fetcher->answer(c.status, c.body);  // an immediate answer is still delivered later
    EXPECT_EQ(result->completions, 0);
    ASSERT_TRUE(pumpUntil([&] { return result->completions > 0; }));
    ASSERT_EQ(result->errors.size(), 1u);
    // The error names the item exactly as it was queued, query included, while the look-up below
    // uses the bare name.
    EXPECT_EQ(result->errors[0].first, "https://example.test/plw/versions.json?r=1");
    EXPECT_TRUE(traces.contains("versions.json"));
    EXPECT_EQ(store.getObject("versions"), nullptr);
  }
}

TEST_F(AssetStoreTest, NestedStoreFetchesThroughTheLoadingStore) {
  auto fetcher = std::make_shared<FakeFetcher>();
  AssetStore main(1, root());
  main.setRemoteFetcher(fetcher);
  // The nested store has no fetcher of its own, so its request can only go out through the one set
  // on main. The object then belongs to the nested store and is found from both.
  auto nested = std::make_shared<AssetStore>(1, root());
  nested->enqueue("http://example.test/extra.json");
  main.enqueue(nested, "screenAssets");
  auto result = startLoad(main);
  ASSERT_EQ(fetcher->pending(), 1u);
  fetcher->answer(200, "[]");
  ASSERT_TRUE(pumpUntil([&] { return result->completions > 0; }));
  EXPECT_TRUE(nested->getObject("extra"));
  EXPECT_TRUE(main.getObject("extra"));
}

// What a display object shows stays valid after its store let it go; drawing it proves
// the pixels are still there (and the sanitizer build proves nothing freed is touched).
TEST_F(AssetStoreTest, ImageKeepsShowingATextureOfAReleasedNestedStore) {
  writeImage(file("screen/logo.png"), 8, 8, 0xFF0000FF);
  writeImage(file("base/message_panel.png"), 8, 8, 0x00FF00FF);
  AssetStore main(1, root());
  auto screen = std::make_shared<AssetStore>(1, root());
  main.enqueue("base");
  screen->enqueue("screen");
  main.enqueue(screen, "screenAssets");
  load(main);
  auto logo = std::make_shared<Image>(main.getTexture("logo"));
  // Watches the texture without holding it, so the test can tell when the last owner is gone.
  std::weak_ptr<Texture> weakLogo = main.getTexture("logo");
  main.removeStore("screenAssets", true);
  // Drops the test's own pointer to the store. Together with the disposing removal above, this
  // leaves the image to keep the texture alive.
  screen.reset();
  EXPECT_EQ(main.getTexture("logo"), nullptr);
  ASSERT_FALSE(weakLogo.expired());

  auto renderer = Renderer::createOffscreen(8, 8);
  ASSERT_TRUE(renderer);
  renderer->renderFrame(*logo, 0x000000);
  SDL_Surface* pixels = renderer->readPixels();
  ASSERT_TRUE(pixels);
  const auto* p = static_cast<const std::uint8_t*>(pixels->pixels);
  EXPECT_GT(p[0], 200);  // red
  EXPECT_LT(p[1], 50);
  // The surface from readPixels belongs to the caller.
  SDL_FreeSurface(pixels);
  logo->dispose();
  logo.reset();
  // The renderer that drew the texture is still alive here, so this also proves that it keeps no
  // owning reference after the frame.
  EXPECT_TRUE(weakLogo.expired());  // the last holder let go

  // Disposing an image never frees what the store holds: the next image shows it again.
  auto panel = std::make_shared<Image>(main.getTexture("message_panel"));
  panel->dispose();
  auto again = std::make_shared<Image>(main.getTexture("message_panel"));
  EXPECT_FLOAT_EQ(again->texture()->width(), 8);
  // The first image was disposed, yet the store's texture must still have its pixels.
  ASSERT_TRUE(again->texture()->source()->surface());
}

TEST_F(AssetStoreTest, SoundStaysValidAfterTheVoiceStoreIsRemoved) {
  writeWav(file("assets/baseSounds/click.wav"), 100);
  writeWav(file("voices/en/hello.wav"), 100);
  AssetStore sounds(1, root());
  auto voices = std::make_shared<AssetStore>(1, root());
  sounds.enqueue("assets/baseSounds");
  voices->enqueue("voices/en");
  EXPECT_EQ(voices->numQueuedAssets(), 1u);
  sounds.enqueue(voices, "voiceAssets");
  load(sounds);
  // This pointer plays the part of a sound in use: it has to keep the samples alive once the store
  // that loaded them is disposed.
  SoundPtr playing = sounds.getSound("hello");
  ASSERT_TRUE(playing);
  sounds.removeStore("voiceAssets", true);
  EXPECT_EQ(sounds.getSound("hello"), nullptr);
  EXPECT_TRUE(sounds.getSound("click"));
  // The samples of the channels share one buffer, so its size divided by the channel count is the
  // number of frames.
  EXPECT_EQ(playing->frames(), playing->pcm().size() / static_cast<std::size_t>(playing->channels()));  // still readable

  // The same voice store is filled and nested again.
  voices->enqueue("voices/en");
  // The removal disposed the voice store and freed its name, and both can be used again.
  sounds.enqueue(voices, "voiceAssets");
  load(sounds);
  EXPECT_TRUE(sounds.getSound("hello"));
}

TEST_F(AssetStoreTest, DisposedOrDestroyedStoreCallsNothingBack) {
  for (int i = 0; i < 12; ++i) writeImage(file("many/m" + std::to_string(i) + ".png"), 64, 64, 0xFFFFFFFF);
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "disposed");
    // Held by pointer so that one round can destroy the store in the middle of its load.
    auto store = std::make_unique<AssetStore>(1, root());
    auto nested = std::make_shared<AssetStore>(1, root());
    nested->enqueue("many");
    store->enqueue("many");
    store->enqueue(nested, "screenAssets");
    auto result = startLoad(*store);
    if (destroy) store.reset();
    else store->dispose();
    // Waiting for the workers first means that what they post is already in the queue when the
    // drains begin. The drains then give late results their chance to call back, which must not
    // happen.
    WorkerPool::shared().waitIdle();
    for (int i = 0; i < 3; ++i) MainThreadQueue::drain();
    EXPECT_EQ(result->completions, 0);
    EXPECT_TRUE(result->progress.empty());
    // The test holds its own pointer to the nested store, so it can still be looked at after the
    // parent is gone.
    EXPECT_TRUE(nested->getTextureNames().empty());  // disposed along with its parent
    if (!destroy) {
      EXPECT_TRUE(store->getTextureNames().empty());
      store->enqueue("many/m0.png");  // usable again
      load(*store);
      EXPECT_TRUE(store->getTexture("m0"));
    }
  }
}

TEST_F(AssetStoreTest, NestedStoreDisposedMidLoadStillLetsTheBatchComplete) {
  for (int i = 0; i < 6; ++i) writeImage(file("s/n" + std::to_string(i) + ".png"), 16, 16, 0xFFFFFFFF);
  AssetStore main(1, root());
  auto screen = std::make_shared<AssetStore>(1, root());
  screen->enqueue("s");
  main.enqueue(screen, "screenAssets");
  auto result = startLoad(main);
  // Nothing has been pumped since the load began, so the whole batch is still open. Its items must
  // go on counting although their store was disposed: otherwise completion would never come. Their
  // textures must not turn up in the disposed store.
  main.removeStore("screenAssets", true);
  ASSERT_TRUE(pumpUntil([&] { return result->completions > 0; }));
  EXPECT_TRUE(screen->getTextureNames().empty());
  EXPECT_EQ(main.getTexture("n0"), nullptr);
}

TEST_F(AssetStoreTest, StoreDestroyedInsideItsOwnErrorCallbackStopsThere) {
  writeBytes(file("e/bad.json"), "{");
  writeBytes(file("e/bad2.json"), "[");
  auto store = std::make_unique<AssetStore>(1, root());
  store->enqueue("e");
  int errors = 0;
  bool completed = false;
  store->loadQueue([&] { completed = true; }, [&](const std::string&, const std::string&) {
    ++errors;
    // Destroys the store while its own callback is running. The folder holds two broken files, so
    // an error count of 1 shows that the second error was dropped, and completion must not follow
    // either.
    store.reset();
  });
  WorkerPool::shared().waitIdle();
  for (int i = 0; i < 3; ++i) MainThreadQueue::drain();
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(completed);
}

TEST_F(AssetStoreTest, ThrowingCallbackIsTracedAndLoadingGoesOn) {
  writeBytes(file("t/a.json"), "{");
  writeBytes(file("t/b.json"), "{}");
  TraceCapture traces;
  AssetStore store(1, root());
  store.enqueue("t");
  bool completed = false;
  // The exception may not escape into the pump or end the batch: it is traced, the other file
  // still loads and completion still comes.
  store.loadQueue([&] { completed = true; }, [](const std::string&, const std::string&) { throw std::runtime_error("x"); });
  ASSERT_TRUE(pumpUntil([&] { return completed; }));
  EXPECT_TRUE(traces.contains("error callback threw"));
  EXPECT_TRUE(store.getObject("b"));
}

TEST_F(AssetStoreTest, PurgeLetsGoOfItemsAndTheQueue) {
  writeBytes(file("d/a.json"), "{}");
  writeBytes(file("d/b.json"), "{}");
  AssetStore store(1, root());
  store.enqueue("d/a.json");
  load(store);
  store.enqueue("d/b.json");
  // At this point a is loaded and b only queued, and the purge has to drop both.
  store.purge();
  EXPECT_EQ(store.numQueuedAssets(), 0u);
  EXPECT_EQ(store.getObject("a"), nullptr);
  // Loading the empty queue still completes. b is not found afterwards, so it was forgotten and
  // not merely put off until the next load.
  load(store);
  EXPECT_EQ(store.getObject("b"), nullptr);
}

}  // namespace
