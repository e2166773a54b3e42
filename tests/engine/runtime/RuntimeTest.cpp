/*
 * Drives the runtime frame by frame and checks what a frame does: the tick, posted work, SDL
 * events and the notices made from them, and the engine's time and drawing. The fixture runs
 * headless on a manual clock, so a test sets the length of its frames and can compare times
 * exactly. The engine is made by the test and started by it; ticks go on while it is stopped.
 * Tests outside the fixture build their own runtime where they need the system clock, a real
 * window, a changed environment or bad options.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Trace.h"
#include "engine/display/Quad.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/ManualTimeSource.h"
#include "tests/engine/input/SdlEvents.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TraceCapture.h"

using namespace engine;
using namespace sdl_events;

namespace {

// A headless runtime on a manual clock; nothing touches the user's folders.
class RuntimeTest : public ::testing::Test {
 protected:
  static constexpr int W = 64;
  static constexpr int H = 48;

  // Returned by value so that a test can change one option and build a second runtime, which then
  // shares the fixture's clock and storage folder.
  RuntimeOptions options() {
    RuntimeOptions o;
    o.headless = true;
    o.width = W;
    o.height = H;
    o.timeSource = clock;
    o.storageDirectory = std::filesystem::path(::testing::TempDir()) / "runtime-storage";
    return o;
  }

  void SetUp() override {
    runtime = std::make_unique<Runtime>(options());
    ASSERT_TRUE(runtime->isValid());
    // Records from the first frame on, so tests that count ticks clear the list first.
    runtime->addEventListener(events::TICK, [this](Event&) { ticks.push_back(clock->milliseconds()); });
  }

  // An engine whose root is a quad over the whole drawing area.
  Engine& makeEngine() {
    // The quad is set when the factory runs, so tests use it only after start(), by which time the
    // root exists.
    Engine& engine = runtime->createEngine([this] {
      quad = std::make_shared<Quad>(static_cast<float>(W), static_cast<float>(H), 0xFF0000);
      return quad;
    });
    return engine;
  }

  // The top left pixel as 0xRRGGBB, without its alpha. The quad covers the whole drawing area, so
  // this one pixel tells which colour the last drawn frame had.
  std::uint32_t pixel() {
    SDL_Surface* s = runtime->renderer()->readPixels();
    const auto* p = static_cast<const std::uint8_t*>(s->pixels);
    const std::uint32_t rgb = (p[0] << 16) | (p[1] << 8) | p[2];
    SDL_FreeSurface(s);
    return rgb;
  }

  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on failure. A failed assertion leaves only this helper, and the test goes on.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

  std::shared_ptr<ManualTimeSource> clock = std::make_shared<ManualTimeSource>(1000);
  std::unique_ptr<Runtime> runtime;
  std::shared_ptr<Quad> quad;
  std::vector<std::uint64_t> ticks;  // the clock at each tick
};

}  // namespace

TEST_F(RuntimeTest, DrawingAreaIsTheEngineStage) {
  EXPECT_EQ(runtime->drawingWidth(), W);
  EXPECT_EQ(runtime->drawingHeight(), H);
  Engine& engine = makeEngine();
  EXPECT_EQ(engine.stage().stageWidth(), W);
  EXPECT_EQ(engine.stage().stageHeight(), H);
  EXPECT_EQ(engine.renderer(), runtime->renderer());
  // A second call, even with an empty factory, gives back the engine that is already there.
  EXPECT_EQ(&runtime->createEngine({}), &engine);  // once
  EXPECT_FALSE(engine.isStarted());                // the app starts it
}

TEST_F(RuntimeTest, RootCreatedOnceAcrossStopAndStart) {
  Engine& engine = makeEngine();
  int created = 0;
  engine.addEventListener(events::ROOT_CREATED, [&](Event&) { ++created; });
  engine.start();
  ASSERT_NE(engine.root(), nullptr);
  DisplayObject* root = engine.root();
  engine.stop();
  engine.start();
  runtime->runFrames(2, 16);
  EXPECT_EQ(created, 1);
  // The same object, not just an equal one: what the app holds on to in its tree stays valid
  // across a stop and a start.
  EXPECT_EQ(engine.root(), root);
  EXPECT_EQ(root->parent(), &engine.stage());
}

TEST_F(RuntimeTest, TickRunsWhileStoppedAndTheEngineStandsStill) {
  Engine& engine = makeEngine();
  engine.start();
  runtime->runFrames(2, 125);
  EXPECT_EQ(pixel(), 0xFF0000u);
  const double elapsed = engine.clock().elapsed();

  engine.stop();
  // Changed while the engine is stopped: the pixel must stay red until the first frame after the
  // next start shows the blue.
  quad->setColor(0x0000FF);
  int drained = 0;
  MainThreadQueue::post([&] { ++drained; });
  ticks.clear();
  runtime->runFrames(5, 125);
  // Two frames of 125 ms took the clock from 1000 to 1250, so the next five tick at 1375 to 1875.
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{1375, 1500, 1625, 1750, 1875}));  // the clock runs on
  EXPECT_EQ(drained, 1);                                                        // posted work too
  EXPECT_EQ(engine.clock().elapsed(), elapsed);
  EXPECT_EQ(pixel(), 0xFF0000u);  // nothing drawn

  engine.start();
  runtime->runFrames(1, 125);
  EXPECT_EQ(pixel(), 0x0000FFu);
}

TEST_F(RuntimeTest, StopDuringATweenResumesWithoutTheStoppedTime) {
  Engine& engine = makeEngine();
  engine.start();
  bool complete = false;
  TweenTo fadeOut;
  fadeOut.alpha = 0.0f;
  // Frames of 125 ms are an eighth of a second, which binary floating point holds exactly, so the
  // steps add up without rounding. The tween runs from 1 to 0 in one second and loses 0.125 of
  // alpha per counted frame.
  engine.clock().tween(quad, 1.0, fadeOut, 0, [&] { complete = true; });
  runtime->runFrames(1, 125);  // the first frame of a started engine is 0 s long
  runtime->runFrames(2, 125);
  // Three frames ran but two count: 1 - 2 x 0.125 = 0.75.
  EXPECT_FLOAT_EQ(quad->alpha(), 0.75f);

  engine.stop();
  runtime->runFrames(40, 125);  // five seconds away
  EXPECT_FLOAT_EQ(quad->alpha(), 0.75f);

  engine.start();
  runtime->runFrames(1, 125);  // the resumed frame counts none of the stopped time
  EXPECT_FLOAT_EQ(quad->alpha(), 0.75f);
  runtime->runFrames(5, 125);
  // Five more counted frames make seven: 1 - 7 x 0.125 = 0.125. The eighth completes the tween at
  // exactly 1 s.
  EXPECT_FLOAT_EQ(quad->alpha(), 0.125f);
  EXPECT_FALSE(complete);
  runtime->runFrames(1, 125);
  EXPECT_TRUE(complete);
  EXPECT_DOUBLE_EQ(engine.clock().elapsed(), 1.0);
}

TEST_F(RuntimeTest, RealTimeFramesFollowTheClock) {
  Engine& engine = makeEngine();
  engine.start();
  // The first frame of a started engine counts no time; it sets the point from which the next one
  // is measured.
  runtime->runOnce();
  clock->advance(40);
  runtime->runOnce();
  EXPECT_DOUBLE_EQ(engine.clock().elapsed(), 0.04);

  engine.stop();
  for (int i = 0; i < 3; ++i) {
    clock->advance(3000);
    runtime->runOnce();
  }
  engine.start();
  clock->advance(3000);  // stopped all along, until the start in this gap
  runtime->runOnce();
  clock->advance(25);
  runtime->runOnce();
  // Only 40 ms and 25 ms count. The 9 s spent stopped and the 3 s before the first resumed frame
  // are left out.
  EXPECT_DOUBLE_EQ(engine.clock().elapsed(), 0.065);
}

TEST_F(RuntimeTest, ActivationNoticesAndTheAppsOwnOrder) {
  Engine& engine = makeEngine();
  engine.start();
  std::vector<std::string> heard;
  // The app's handlers: stop the engine first on the way out, start it first on the way back.
  runtime->addEventListener(events::DEACTIVATE, [&](Event&) {
    engine.stop();
    heard.push_back("deactivate");
  });
  runtime->addEventListener(events::ACTIVATE, [&](Event&) {
    // Notes the engine's state before starting it, so the text would differ if the runtime had
    // already started the engine by itself.
    heard.push_back(engine.isStarted() ? "activate, engine already running" : "activate");
    engine.start();
  });

  push(window(SDL_WINDOWEVENT_FOCUS_LOST));
  runtime->runOnce();
  // Losing the keyboard focus is not leaving: a window can be visible and running while another
  // one has the focus.
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(runtime->isActive());

  push(window(SDL_WINDOWEVENT_HIDDEN));
  push(window(SDL_WINDOWEVENT_MINIMIZED));
  runtime->runOnce();
  // Two events for one minimize reach the app as a single notice.
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate"}));
  EXPECT_FALSE(runtime->isActive());
  EXPECT_FALSE(engine.isStarted());

  ticks.clear();
  runtime->runFrames(3, 16);
  // Ticks go on while the app is inactive, so the app's own work can continue with the engine
  // stopped.
  EXPECT_EQ(ticks.size(), 3u);

  push(window(SDL_WINDOWEVENT_SHOWN));
  push(window(SDL_WINDOWEVENT_RESTORED));
  runtime->runOnce();
  EXPECT_EQ(heard, (std::vector<std::string>{"deactivate", "activate"}));
  EXPECT_TRUE(engine.isStarted());
}

TEST_F(RuntimeTest, TheRuntimeNeverStopsTheEngineItself) {
  Engine& engine = makeEngine();
  engine.start();
  push(plain(SDL_APP_WILLENTERBACKGROUND));
  push(plain(SDL_APP_DIDENTERBACKGROUND));
  runtime->runOnce();
  EXPECT_FALSE(runtime->isActive());
  // No handler is registered here, so the runtime reports itself inactive and the engine still
  // runs. Stopping it is left to the app's DEACTIVATE handler.
  EXPECT_TRUE(engine.isStarted());
}

TEST_F(RuntimeTest, NoticesBeforeTheEngineExists) {
  int notices = 0;
  runtime->addEventListener(events::DEACTIVATE, [&](Event&) { ++notices; });
  runtime->addEventListener(events::ACTIVATE, [&](Event&) { ++notices; });
  push(window(SDL_WINDOWEVENT_MINIMIZED));
  push(window(SDL_WINDOWEVENT_RESTORED));
  runtime->runFrames(2, 16);
  // Both events are queued before the first frame and each still gives its notice; they do not
  // cancel out. The notices also need no engine to be delivered.
  EXPECT_EQ(notices, 2);
  EXPECT_EQ(runtime->engine(), nullptr);
}

TEST_F(RuntimeTest, QuitEndsTheLoop) {
  push(plain(SDL_QUIT));
  EXPECT_FALSE(runtime->runOnce());
  EXPECT_TRUE(runtime->quitRequested());
  ticks.clear();
  runtime->runFrames(3, 16);  // stops at once
  // After a quit a frame still runs through its tick before the loop ends, so one of the three
  // frames is counted.
  EXPECT_EQ(ticks.size(), 1u);
  runtime->run();  // returns at once
}

TEST_F(RuntimeTest, RequestQuitFromATickEndsTheRealTimeLoop) {
  int count = 0;
  runtime->addEventListener(events::TICK, [&](Event&) {
    // The third tick is the last: the request ends the loop before another frame begins.
    if (++count == 3) runtime->requestQuit();
  });
  runtime->run();
  EXPECT_EQ(count, 3);
}

TEST_F(RuntimeTest, Directories) {
  EXPECT_EQ(runtime->storageDirectory(), std::filesystem::path(::testing::TempDir()) / "runtime-storage");
  // By default the installed directory is the executable's own folder, without a trailing separator.
  const std::filesystem::path installed = runtime->installedDirectory();
  // A path that ends in a separator has no filename, which is how a trailing one would show. The
  // next check needs the test program to be called engine_tests.
  EXPECT_TRUE(installed.has_filename()) << installed;
  EXPECT_TRUE(std::filesystem::exists(installed / "engine_tests")) << installed;

  RuntimeOptions o = options();
  o.installedDirectory = "/opt/somewhere/pellowin";
  Runtime other(o);
  EXPECT_EQ(other.installedDirectory(), std::filesystem::path("/opt/somewhere/pellowin"));
}

TEST(RuntimeStorage, WithoutAPrivateFolderNothingIsSavedAndNoSharedFolderStandsIn) {
  // The system has no private folder for the app; a link waits in the shared temporary folder.
  pellowin::testing::TempFolder shared;
  // The link in the shared folder leads here. If the runtime fell back to the temporary folder and
  // wrote through the link, this folder would no longer be empty at the end.
  pellowin::testing::TempFolder elsewhere;
  std::filesystem::create_directory_symlink(elsewhere.path(), shared / "Pellowin");
  pellowin::testing::ScopedEnvironment home("HOME", std::nullopt);
  pellowin::testing::ScopedEnvironment data("XDG_DATA_HOME", std::nullopt);
  pellowin::testing::ScopedEnvironment temporary("TMPDIR", shared.path().string());
  pellowin::testing::TraceCapture traces;
  RuntimeOptions o;
  o.headless = true;
  o.width = 8;
  o.height = 8;
  // Built after the environment and the trace capture are in place, because the storage folder is
  // chosen and traced during construction.
  const Runtime runtime(o);
  EXPECT_TRUE(runtime.storageDirectory().empty()) << runtime.storageDirectory();
  EXPECT_EQ(traces.count("no private storage directory"), 1);
  EXPECT_TRUE(traces.contains("nothing is saved"));
  EXPECT_TRUE(std::filesystem::is_empty(elsewhere.path()));
}

TEST_F(RuntimeTest, MillisecondClockIsTheTimeSource) {
  EXPECT_EQ(runtime->milliseconds(), 1000u);
  clock->advance(5);
  EXPECT_EQ(runtime->milliseconds(), 1005u);
  // The very object passed in the options, so advancing the fixture's clock moves the runtime's
  // time.
  EXPECT_EQ(&runtime->timeSource(), clock.get());
}

TEST_F(RuntimeTest, HttpAnswersArriveInItsFrames) {
  pellowin::testing::LoopbackServer server;
  server.serve("/plw/versions.json", pellowin::testing::LoopbackServer::Reply::text(R"({"en": 1})"));
  auto owner = std::make_shared<char>(0);
  std::string body;
  HttpRequestOptions quick;
  quick.totalTimeoutMs = 5000;
  runtime->http().get(server.url("/plw/versions.json"), quick, owner,
                      [&body](HttpResponse response) { body.assign(response.body.begin(), response.body.end()); });
  // The network runs in real time while the runtime's clock is manual, so each pass runs a frame
  // that can deliver the answer and then really sleeps 1 ms. The count limits the wait if no
  // answer comes.
  for (int frame = 0; frame < 5000 && body.empty(); ++frame) {
    runtime->runFrames(1, 16);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(body, R"({"en": 1})");
}

TEST_F(RuntimeTest, AClientOfItsOwnStopsWithItAndAGivenOneIsUsed) {
  pellowin::testing::LoopbackServer server;
  pellowin::testing::LoopbackServer::Reply hang;
  hang.hang = true;
  server.serve("/hang", hang);
  auto owner = std::make_shared<char>(0);
  bool called = false;
  runtime->http().get(server.url("/hang"), {}, owner, [&called](HttpResponse) { called = true; });
  // Waits until the request has reached the server, so that the runtime is destroyed with a
  // request truly in progress.
  ASSERT_TRUE(pellowin::testing::waitUntil([&] { return server.requestCount("/hang") == 1; }));
  runtime.reset();
  // The condition never holds, so the queue is pumped for the whole span and a late callback would
  // have its chance to run.
  pellowin::testing::pumpUntil([] { return false; }, 20);
  EXPECT_FALSE(called);

  RuntimeOptions o = options();
  o.httpClient = std::make_shared<HttpClient>();
  Runtime other(o);
  // A client given in the options is used as it is; the runtime makes no second one.
  EXPECT_EQ(&other.http(), o.httpClient.get());
}

TEST(RuntimeSystemClock, RunsOnItsOwn) {
  RuntimeOptions o;
  o.headless = true;
  o.width = 8;
  o.height = 8;
  o.storageDirectory = ::testing::TempDir();
  Runtime runtime(o);
  const std::uint64_t start = runtime.milliseconds();
  SDL_Delay(5);
  // The limit is one millisecond below the delay, and there is no upper one because a busy machine
  // may sleep longer.
  EXPECT_GE(runtime.milliseconds(), start + 4);
}

TEST(RuntimeLanguage, CodeFromPreferredLocales) {
  struct Case {
    const char* language;
    const char* country;
    const char* code;
  };
  const Case cases[] = {
      {"en", "US", "en"},    {"de", nullptr, "de"},  {"PT", "BR", "pt"},     {"zh", "CN", "zh-CN"},
      {"zh", "SG", "zh-CN"}, {"zh", nullptr, "zh-CN"}, {"zh", "TW", "zh-TW"}, {"zh", "hk", "zh-TW"},
      {"zh", "MO", "zh-TW"}, {"C", nullptr, "en"},   {"", nullptr, "en"},    {"e1", nullptr, "en"},
  };
  for (const Case& c : cases) {
    // The list ends with an entry whose language is null, as SDL's own does. French comes second
    // to show that the first entry alone decides: "C", an empty code and "e1" give "en", not "fr".
    const SDL_Locale locales[] = {{c.language, c.country}, {"fr", "FR"}, {nullptr, nullptr}};
    // Codes come out in lower case ("PT" gives "pt") and drop the country, except for Chinese: TW,
    // HK and MO in either case give zh-TW, and another or no country gives zh-CN.
    EXPECT_EQ(Runtime::languageCodeOf(locales), c.code) << c.language << "_" << (c.country ? c.country : "");
  }
  EXPECT_EQ(Runtime::languageCodeOf(nullptr), "en");
  const SDL_Locale none[] = {{nullptr, nullptr}};
  EXPECT_EQ(Runtime::languageCodeOf(none), "en");
}

TEST_F(RuntimeTest, LanguageCodeReadsTheDevice) {
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "zh_TW,en_US");
  EXPECT_EQ(runtime->languageCode(), "zh-TW");
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "fr_CA");
  EXPECT_EQ(runtime->languageCode(), "fr");
  // Hints are shared by the whole process, so it is cleared for the tests that run later.
  SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}

TEST(RuntimeWindow, DrawingAreaOfAWindow) {
  RuntimeOptions o;
  o.width = 320;
  o.height = 200;
  o.storageDirectory = ::testing::TempDir();
  Runtime runtime(o);
  ASSERT_TRUE(runtime.isValid());
  ASSERT_NE(runtime.window(), nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(runtime.window()) & SDL_WINDOW_ALLOW_HIGHDPI);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(runtime.renderer()->sdlRenderer(), &w, &h);
  EXPECT_EQ(runtime.drawingWidth(), w);
  EXPECT_EQ(runtime.drawingHeight(), h);
  // On a high density display the output has more pixels than the 320 asked for, so the width is
  // only checked from below and the stage is compared with what SDL reports.
  EXPECT_GE(w, 320);
  runtime.runFrames(2, 16);  // black frames before the engine exists
  Engine& engine = runtime.createEngine([] { return std::make_shared<Quad>(10, 10); });
  engine.start();
  runtime.runFrames(2, 16);
  EXPECT_EQ(engine.stage().stageWidth(), w);
}

TEST(RuntimeOptionsCheck, BadSizeFallsBackWithATrace) {
  std::vector<std::string> lines;
  TraceSink previous = setTraceSink([&](std::string_view l) { lines.emplace_back(l); });
  RuntimeOptions o;
  o.headless = true;
  o.width = 0;
  o.height = -5;
  o.storageDirectory = ::testing::TempDir();
  Runtime runtime(o);
  // Put back before the checks: the sink writes to a local list, and only the lines traced during
  // construction are to be counted.
  setTraceSink(previous);
  EXPECT_TRUE(runtime.isValid());
  EXPECT_EQ(runtime.drawingWidth(), 1280);
  EXPECT_EQ(runtime.drawingHeight(), 720);
  // Two bad values, 0 and -5, give one line between them.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("[ Runtime ]"), std::string::npos);
}
