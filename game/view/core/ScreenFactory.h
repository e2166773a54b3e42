#pragma once
// Makes the screen view of a model key. A key without a screen class of its own (a damaged
// or newer screen model) gets an empty screen that follows the screen protocol, so the screen
// flow never stalls on it.
#include <memory>
#include <string>

#include "engine/display/DisplayObject.h"

namespace game {

class ScreenModel;

class ScreenFactory {
 public:
  static std::shared_ptr<engine::DisplayObject> create(const std::string& key, ScreenModel* model);
};

}  // namespace game
