#pragma once
// A screen's model: a state (idle until first shown, then shown or hidden as last written;
// nothing decides on it, the screen acts on its data's action), the screen's data, and
// update(), which dispatches "update" so that the screen acts before update() returns.
#include <ostream>

#include "engine/events/EventDispatcher.h"
#include "game/model/IModel.h"
#include "game/model/screens/ScreenData.h"

namespace game {

enum class ScreenState { Idle, Show, Hide };

// "idle", "show" or "hide".
const char* textOf(ScreenState state);
std::ostream& operator<<(std::ostream& out, ScreenState state);

class ScreenModel : public engine::EventDispatcher, public IModel {
 public:
  static constexpr const char* UPDATE = "update";

  ScreenState state() const { return m_state; }
  void setState(ScreenState state) { m_state = state; }
  ScreenData& data() { return m_data; }
  void setData(ScreenData data) { m_data = std::move(data); }
  void update() { dispatchEventWith(UPDATE); }

 private:
  ScreenState m_state = ScreenState::Idle;
  ScreenData m_data;
};

}  // namespace game
