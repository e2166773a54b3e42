#pragma once
// The touch notice: dispatched (bubbling) to the target of a touch that changed, carrying
// every current touch whose target lies in that target's subtree, so a second finger on
// the same object shows as a second touch.
#include <optional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchEvent : public Event {
 public:
  explicit TouchEvent(std::vector<Touch> touches) : Event(events::TOUCH, true), m_touches(std::move(touches)) {}

  const std::vector<Touch>& touches() const { return m_touches; }
  // The touches whose target is the object or inside it, optionally of one phase.
  std::vector<Touch> touchesOf(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const;
  // The first of those, or nothing.
  std::optional<Touch> touchOf(const DisplayObject* object, std::optional<TouchPhase> phase = std::nullopt) const;

 private:
  std::vector<Touch> m_touches;
};

}  // namespace engine
