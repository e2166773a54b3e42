// The choice screen's busiest frame ahead: the fourteen awake-animal clips of its bundle,
// the smoke animation and a sparkle hint, on the generated assets at 1920x1080 with the
// software renderer's draw list: one frame of advance plus draw submission.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "engine/anim/AnimationBundle.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "game/GameGlobs.h"
#include "game/configs/AnimalTable.h"
#include "game/core/AppClock.h"
#include "game/view/gameComponents/AssetAnimation.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "game/view/locations/ScenarioAnimation.h"
#include "tests/game/GameTestSupport.h"

namespace {

// Alternates draining the main-thread queue with a short sleep that leaves the loaders' threads
// time to work. The cap of 20000 passes at 200 microseconds each means a condition that never
// holds gives up after at least 4 seconds.
template <class Done>
bool drainUntil(Done done) {
  for (int i = 0; i < 20000 && !done(); ++i) {
    engine::MainThreadQueue::drain();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  // Asked again rather than assumed false, so a condition met by the very last drain still counts
  // as success.
  return done();
}

void BM_ChoiceScreenFrame(benchmark::State& state) {
  // The benchmark library calls this function more than once in a process, so each call starts
  // from reset services and loads everything afresh, outside the timed loop.
  game::support::resetAllServices();
  game::GameGlobs::setContainerWidth(1920);
  game::GameGlobs::setContainerHeight(1080);
  game::GameGlobs::setScale(1);
  auto store = std::make_shared<engine::AssetStore>(1.0f, PELLOWIN_APP_DIR);
  store->enqueue("assets/data");
  store->enqueue("androidAssets/base/assets");
  store->enqueue("androidAssets/choiceMenu/assets");
  bool loaded = false;
  store->loadQueue([&] { loaded = true; });
  std::shared_ptr<engine::AnimationBundle> bundle;
  auto owner = std::make_shared<int>(0);
  engine::AnimationBundle::load(std::string(PELLOWIN_APP_DIR) + "/androidAssets/choiceMenu/bundle", owner,
                                [&](std::shared_ptr<engine::AnimationBundle> b) { bundle = std::move(b); });
  // Both results are needed: a null bundle keeps the wait going until the cap, just as an
  // unfinished queue does.
  if (!drainUntil([&] { return loaded && bundle; })) {
    state.SkipWithError("the generated choice assets did not load");
    return;
  }
  game::GameGlobs::setAssets(store);

  auto stage = std::make_shared<engine::Stage>(1920, 1080);
  const game::AnimalDataPtr data = game::AnimalData::of("choiceAnimalsData");
  // Every player shares the one data record and the one bundle, and gets its bundle before its
  // scenario starts.
  for (const game::AnimalRow& row : game::AnimalTable::rows()) {
    auto player = std::make_shared<game::ScenarioAnimation>(data);
    stage->addChild(player);
    player->setBundle(bundle);
    player->playScenario(row.names.name);
  }
  auto smoke = std::make_shared<game::AssetAnimation>(store->getTextures("smoke"), 20);
  smoke->init("smoke");
  stage->addChild(smoke);
  game::AppClock::clock().add(smoke);
  auto hint = std::make_shared<game::HelpParticles>();
  stage->addChild(hint);
  hint->showByTween(std::make_shared<game::HelpSpot>(game::HelpSpot{"wake", 960, 540, 380}));

  auto renderer = engine::Renderer::createOffscreen(1920, 1080);
  engine::DrawList list;
  for (auto _ : state) {
    // A fixed step, whatever the real frame took, so each iteration advances the animations by the
    // same game time.
    game::AppClock::clock().advanceTime(1.0 / 60);
    renderer->buildDrawList(*stage, list);
    benchmark::DoNotOptimize(list.quadCount());
  }
  // Describes the last frame only, as the list is rebuilt on each pass.
  state.counters["quads"] = static_cast<double>(list.quadCount());
  // The players leave the stage before the bundle they were given is disposed.
  stage->removeChildren(true);
  bundle->dispose();
  game::support::resetAllServices();
}
BENCHMARK(BM_ChoiceScreenFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
