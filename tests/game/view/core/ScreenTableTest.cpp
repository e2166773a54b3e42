// The screen table against the screen models: every mismatch is named, and a view root that
// meets one starts nothing and asks the runtime to quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/ManualTimeSource.h"
#include "engine/runtime/Runtime.h"
#include "game/StartupParams.h"
#include "game/model/Model.h"
#include "game/view/core/AppView.h"
#include "game/view/core/ScreenKinds.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/TraceCapture.h"

using namespace game;

namespace {

// A row for the table checks. Its maker returns an empty pointer, since what matters here is
// whether a maker is set; with withMaker false, make stays empty.
ScreenKind kind(const std::string& key, const std::string& type, bool withMaker = true) {
  ScreenKind k{{key, type}, {}};
  if (withMaker) k.make = [](ScreenModel*) { return std::shared_ptr<engine::DisplayObject>(); };
  return k;
}

}  // namespace

TEST(ScreenTable, EveryMismatchWithTheModelsIsNamed) {
  struct Case {
    const char* label;
    std::vector<ScreenKind> kinds;
    std::vector<ScreenRoute> models;
    // The full list in order, so a surplus problem fails the case as well. With the key twice, for
    // example, the second row still finds a model of its key, and the repeated key is the one
    // problem reported.
    std::vector<std::string> problems;
  } cases[] = {
      {"rows and models match", {kind("aScreen", "showA"), kind("bScreen", "showB")},
       {{"aScreen", "showA"}, {"bScreen", "showB"}}, {}},
      {"a model without a row", {kind("aScreen", "showA")}, {{"aScreen", "showA"}, {"bScreen", "showB"}},
       {"the model \"bScreen\" has no screen"}},
      {"a row without a model", {kind("aScreen", "showA"), kind("bScreen", "showB")}, {{"aScreen", "showA"}},
       {"the screen of \"bScreen\" has no model"}},
      {"a row without a maker", {kind("aScreen", "showA", false)}, {{"aScreen", "showA"}},
       {"the screen of \"aScreen\" has no maker"}},
      {"a key twice", {kind("aScreen", "showA"), kind("aScreen", "showAgain")}, {{"aScreen", "showA"}},
       {"the model key \"aScreen\" has two screens"}},
      {"a type twice", {kind("aScreen", "showA"), kind("bScreen", "showA")},
       {{"aScreen", "showA"}, {"bScreen", "showA"}}, {"the gui event type \"showA\" shows two screens"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ScreenKinds::problems(c.kinds, Model(c.models)), c.problems);
  }
}

TEST(ScreenTable, AModelThatNoScreenShowsStopsTheStartUp) {
  support::TempFolder storage;
  support::resetAllServices(storage.path());
  engine::RuntimeOptions options;
  options.headless = true;
  options.rasterizes = false;
  options.timeSource = std::make_shared<engine::ManualTimeSource>();
  options.installedDirectory = support::installedDirectory();
  options.storageDirectory = storage.path();
  engine::Runtime runtime(options);
  auto params = std::make_shared<StartupParams>();
  // The stage takes the address of the local runtime, which is declared before the model and the
  // view and so is destroyed after them.
  params->stage = &runtime;
  // Starts from the game's own routes, so the one added below is the mismatch under test.
  std::vector<ScreenRoute> routes = ScreenKinds::routes();
  routes.push_back({"unknownScreen", "btnUnknown"});
  Model model(routes);
  // The table is checked while the view is constructed, so the capture has to be running before
  // that.
  pellowin::testing::TraceCapture traces;

  AppView view(model, params);
  // No engine exists: the constructor ended without making one, and told the runtime to quit
  // instead of throwing.
  EXPECT_EQ(view.engine(), nullptr);
  EXPECT_TRUE(runtime.quitRequested());
  EXPECT_NE(runtime.exitStatus(), 0);  // the process ends as a failure
  EXPECT_TRUE(traces.contains("the model \"unknownScreen\" has no screen"));
  EXPECT_TRUE(traces.contains("the game does not start"));
}
