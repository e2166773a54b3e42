#pragma once
#include <string>

#include "game/utils/Value.h"

namespace game {

// The common face of the screen models; nothing calls executeMethod and it does nothing.
class IModel {
 public:
  virtual ~IModel() = default;
  virtual void executeMethod(const std::string& /*method*/, const Value& /*params*/ = {}) {}
};

}  // namespace game
