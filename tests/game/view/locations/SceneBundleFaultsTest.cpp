#include <gtest/gtest.h>

#include <functional>

#include "game/configs/GameConfig.h"
#include "game/utils/Utils.h"
#include "game/view/core/GameView.h"
#include "game/view/locations/ChoiceAnimalsLocation.h"
#include "game/view/locations/IntroMovieLocation.h"
#include "tests/game/GameLaunch.h"
#include "tests/support/TraceCapture.h"

using namespace game;

namespace {

// The intro's and the choice's scenes on the real game's stores, with bundles that fail or
// arrive after the scene has gone.
struct SceneBundleFaults : ::testing::Test {
  support::GameLaunch game;
  void SetUp() override { ASSERT_TRUE(game.launchToMainMenu(960, 540)); }

  // Each kind of scene, built on a bundle path with a ready counter.
  struct Scene {
    const char* kind;
    std::function<std::shared_ptr<engine::Container>(const std::string& bundlePath, std::function<void()> ready)> make;
    std::string bundlePath;
    // Whether the scene built its animations.
    std::function<bool(engine::Container&)> animates;
  };
  static std::vector<Scene> scenes() {
    return {
        {"intro",
         [](const std::string& path, std::function<void()> ready) {
           LocationParams params{path, "introMovieData", std::move(ready)};
           return std::static_pointer_cast<engine::Container>(std::make_shared<IntroMovieLocation>(params));
         },
         GameConfig::getBundlePathToDirectory(GameConfig::INTRO_MOVIE_PATH),
         [](engine::Container& scene) {
           auto* movie = static_cast<IntroMovieLocation&>(scene).movieAnimation();
           return movie && movie->animation();
         }},
        {"choice",
         [](const std::string& path, std::function<void()> ready) {
           ChoiceLocationParams params{path, "choiceAnimalsData", std::move(ready), {"cat", "frog"}, {"dog"}};
           return std::static_pointer_cast<engine::Container>(std::make_shared<ChoiceAnimalsLocation>(params));
         },
         GameConfig::getBundlePathToDirectory(GameConfig::CHOICE_MENU_PATH),
         [](engine::Container& scene) {
           for (const auto& a : static_cast<ChoiceAnimalsLocation&>(scene).animalsAnimations())
             if (a->animation()) return true;
           return false;
         }},
    };
  }
};

}  // namespace

TEST_F(SceneBundleFaults, ABundleThatFailsIsTracedAndTheSceneIsStillReady) {
  for (const Scene& s : scenes()) {
    for (const std::string& path : {std::string("androidAssets/nowhere/bundle/"), std::string("../../etc/")}) {
      SCOPED_TRACE(std::string(s.kind) + " on " + path);
      pellowin::testing::TraceCapture traces;
      int ready = 0;
      auto scene = s.make(path, [&] { ++ready; });
      game.root()->addChild(scene);
      EXPECT_EQ(ready, 0);  // never inside the constructor when a bundle is due
      ASSERT_TRUE(game.runUntil([&] { return ready > 0; }, 200));
      game.runFrames(5);
      EXPECT_EQ(ready, 1);
      EXPECT_FALSE(s.animates(*scene));
      EXPECT_TRUE(traces.contains("[ SceneBundle ] : bundle \"" + path + "\" not loaded"));
      Utils::removeDisplayObjectFromParent(scene.get());
    }
  }
}

TEST_F(SceneBundleFaults, ABundleWithoutTheSceneTimelinesLeavesTheSceneReadyWithoutAnimations) {
  // Each scene on the other scene's bundle: it loads, but holds none of the timelines asked for.
  const auto all = scenes();
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(all[i].kind);
    pellowin::testing::TraceCapture traces;
    int ready = 0;
    auto scene = all[i].make(all[1 - i].bundlePath, [&] { ++ready; });
    game.root()->addChild(scene);
    ASSERT_TRUE(game.runUntil([&] { return ready > 0; }, 600));
    EXPECT_FALSE(all[i].animates(*scene));
    EXPECT_TRUE(traces.contains("has no timeline"));
    game.runFrames(5);
    EXPECT_EQ(ready, 1);
    Utils::removeDisplayObjectFromParent(scene.get());
  }
}

TEST_F(SceneBundleFaults, ABundleArrivingAfterTheSceneWasTornDownDoesNothing) {
  for (const Scene& s : scenes()) {
    SCOPED_TRACE(s.kind);
    int lateReady = 0;
    auto gone = s.make(s.bundlePath, [&] { ++lateReady; });
    game.root()->addChild(gone);
    Utils::removeDisplayObjectFromParent(gone.get());  // torn down while its bundle loads

    // A twin started after it: once the twin is ready, the first load has long come in.
    int ready = 0;
    auto twin = s.make(s.bundlePath, [&] { ++ready; });
    game.root()->addChild(twin);
    ASSERT_TRUE(game.runUntil([&] { return ready > 0; }, 600));
    game.runFrames(10);
    EXPECT_TRUE(s.animates(*twin));
    EXPECT_EQ(lateReady, 0);
    EXPECT_FALSE(s.animates(*gone));
    EXPECT_EQ(gone->numChildren(), 0);
    Utils::removeDisplayObjectFromParent(twin.get());
  }
}

TEST_F(SceneBundleFaults, ASceneTornDownByRemoveAllAloneIgnoresItsLateBundle) {
  int ready = 0;
  auto scene = std::make_shared<ChoiceAnimalsLocation>(ChoiceLocationParams{
      GameConfig::getBundlePathToDirectory(GameConfig::CHOICE_MENU_PATH), "choiceAnimalsData", [&] { ++ready; },
      {"cat"}, {"dog"}});
  game.root()->addChild(scene);
  scene->removeAll();  // still alive, no longer in use
  ASSERT_TRUE(game.runUntil([&] { return !scene->isBundleLoading(); }, 600));
  game.runFrames(5);
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(scene->animalsAnimations().empty());
  EXPECT_EQ(scene->animationBundle(), nullptr);
  EXPECT_EQ(scene->numChildren(), 0);
  Utils::removeDisplayObjectFromParent(scene.get());
}
