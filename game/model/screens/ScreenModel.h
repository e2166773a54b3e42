#pragma once
// A screen's model: a state ("idle", "show", "hide"), the screen data record, and update(),
// which dispatches "update" so that the screen acts before update() returns.
#include <string>

#include "engine/events/EventDispatcher.h"
#include "game/model/IModel.h"
#include "game/utils/Value.h"

namespace game {

class ScreenModel : public engine::EventDispatcher, public IModel {
 public:
  static constexpr const char* UPDATE = "update";

  ScreenModel() : m_data(Value::object()) {}

  const std::string& state() const { return m_state; }
  void setState(std::string state) { m_state = std::move(state); }
  // The very record a show brought (shared, not copied).
  Value& data() { return m_data; }
  void setData(Value data) { m_data = data.isObject() ? data : Value::object(); }
  void update() { dispatchEventWith(UPDATE); }

 private:
  std::string m_state = "idle";
  Value m_data;
};

}  // namespace game
