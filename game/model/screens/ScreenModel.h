#pragma once
// A screen's model: a state ("idle", "show", "hide"), the screen's data, and update(), which
// dispatches "update" so that the screen acts before update() returns.
#include <string>

#include "engine/events/EventDispatcher.h"
#include "game/model/IModel.h"
#include "game/model/screens/ScreenData.h"

namespace game {

class ScreenModel : public engine::EventDispatcher, public IModel {
 public:
  static constexpr const char* UPDATE = "update";

  const std::string& state() const { return m_state; }
  void setState(std::string state) { m_state = std::move(state); }
  ScreenData& data() { return m_data; }
  void setData(ScreenData data) { m_data = std::move(data); }
  void update() { dispatchEventWith(UPDATE); }

 private:
  std::string m_state = "idle";
  ScreenData m_data;
};

}  // namespace game
