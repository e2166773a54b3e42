#pragma once
// Makes the screen view of a model key. Screens without elements of their own yet are
// placeholders that follow the screen protocol.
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
