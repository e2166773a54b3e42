#pragma once
// A typed event with an optional payload. Bubbling events climb from their target through
// its parents; currentTarget names the dispatcher whose listeners are running.
#include <any>
#include <string>

namespace engine {

class EventDispatcher;

class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, std::any data = {})
      : m_type(std::move(type)), m_bubbles(bubbles), m_data(std::move(data)) {}
  virtual ~Event() = default;

  const std::string& type() const { return m_type; }
  bool bubbles() const { return m_bubbles; }
  const std::any& data() const { return m_data; }
  EventDispatcher* target() const { return m_target; }
  EventDispatcher* currentTarget() const { return m_currentTarget; }

  // Typed payload access; nullptr when the payload is empty or of another type.
  template <class T>
  const T* dataAs() const {
    return std::any_cast<T>(&m_data);
  }

 private:
  friend class EventDispatcher;
  std::string m_type;
  bool m_bubbles;
  std::any m_data;
  EventDispatcher* m_target = nullptr;
  EventDispatcher* m_currentTarget = nullptr;
};

namespace events {
inline constexpr const char* COMPLETE = "complete";
inline constexpr const char* TOUCH = "touch";
inline constexpr const char* TRIGGERED = "triggered";
inline constexpr const char* ROOT_CREATED = "rootCreated";
}  // namespace events

}  // namespace engine
