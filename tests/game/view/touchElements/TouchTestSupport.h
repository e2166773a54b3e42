#pragma once
// Shared pieces of the touch tests: a real stage with its touch processor (every input is
// delivered at once, so hit testing is the engine's), a log of button signals, a manual
// clock for the freezable timeouts, and a fixture that puts the services back.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Stage.h"
#include "engine/input/TouchProcessor.h"
#include "engine/render/Texture.h"
#include "game/utils/Value.h"
#include "game/view/touchElements/BaseButtonController.h"
#include "tests/game/GameTestSupport.h"

namespace game::touchtest {

class TouchStage {
 public:
  TouchStage(float width, float height);
  void began(engine::Point p, int id = 1);
  void moved(engine::Point p, int id = 1);
  void ended(engine::Point p, int id = 1);
  void tap(engine::Point p, int id = 1);

  std::shared_ptr<engine::Stage> stage;
  engine::TouchProcessor touches;
};

// Signals of a controller in the order they came, and the data of each "triggered" of a view
// (the view hears "buttonPressed" before any listener a test adds, so they are kept apart).
class SignalLog {
 public:
  void listen(BaseButtonController& controller);
  void listenTriggered(engine::EventDispatcher& button);
  std::vector<std::string> take();
  std::vector<Value> triggeredData;

 private:
  std::vector<std::string> m_entries;
};

// Drives TimeProcessor by hand; ticks once per advance, as the runtime does per frame.
class ManualTime {
 public:
  ManualTime();
  void advance(std::uint64_t ms);
  std::uint64_t now = 0;
};

class TouchFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  support::TempFolder storage;
};

using Signals = std::vector<std::string>;

// A parameter object from key-value pairs.
Value record(std::initializer_list<std::pair<const char*, Value>> fields);
// Three solid textures (normal, pressed, disabled) of one size.
std::vector<engine::TexturePtr> buttonTextures(int width, int height);

}  // namespace game::touchtest
