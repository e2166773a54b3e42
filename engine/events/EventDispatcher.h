#pragma once
// Listener registry and dispatch. Listeners are added and removed by the identity of
// (object, member function), so a caller removes a handler by naming it again; lambdas,
// which do not compare, are kept under a returned id. Dispatch is safe against listeners that add or remove listeners,
// or dispose the dispatching object, while it runs:
//   - a listener removed during a dispatch is not called later in that dispatch;
//   - a listener added during a dispatch is first called by the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/MethodKey.h"

namespace engine {

using ListenerId = std::uint64_t;

class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  using Callback = std::function<void(Event&)>;

  EventDispatcher() : m_lifeToken(std::make_shared<char>(0)) {}
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  // object->method(Event&) or object->method(). Adding the same pair twice keeps one.
  template <class T, class Method>
  void addEventListener(std::string_view type, T* object, Method method) {
    MethodKey key = makeKey(object, method);
    if (findListener(type, key)) return;
    Callback call;
    if constexpr (std::is_invocable_v<Method, T*, Event&>) {
      call = [object, method](Event& e) { (object->*method)(e); };
    } else {
      call = [object, method](Event&) { (object->*method)(); };
    }
    std::weak_ptr<void> owner;
    if constexpr (std::is_base_of_v<EventDispatcher, T>) owner = object->lifeToken();
    addListener(type, std::move(key), std::move(call), std::move(owner), std::is_base_of_v<EventDispatcher, T>);
  }

  template <class T, class Method>
  void removeEventListener(std::string_view type, T* object, Method method) {
    removeListener(type, makeKey(object, method));
  }

  template <class T, class Method>
  bool hasEventListener(std::string_view type, T* object, Method method) const {
    return findListener(type, makeKey(object, method)) != nullptr;
  }

  ListenerId addEventListener(std::string_view type, Callback callback);
  void removeEventListener(ListenerId id);
  void removeEventListeners(std::string_view type);  // every listener of that type
  void removeAllEventListeners();
  bool hasEventListener(std::string_view type) const;

  void dispatchEvent(Event& event);
  void dispatchEventWith(std::string type, bool bubbles = false, std::any data = {});

  // Expires when the object is disposed or destroyed; asynchronous callbacks hold it to
  // learn whether their owner is still there.
  std::weak_ptr<void> lifeToken() const { return m_lifeToken; }

 protected:
  // Where a bubbling event goes next (display objects: their parent).
  virtual EventDispatcher* bubbleParent() const { return nullptr; }
  void expireLifeToken() { m_lifeToken.reset(); }

 private:
  struct Listener {
    ListenerId id = 0;
    bool active = true;
    bool hasKey = false;
    MethodKey key;
    Callback call;
    bool checksOwner = false;
    std::weak_ptr<void> owner;
  };
  using ListenerList = std::vector<std::shared_ptr<Listener>>;

  template <class T, class Method>
  static MethodKey makeKey(T* object, Method method) {
    return MethodKey::of(object, method);
  }

  void addListener(std::string_view type, MethodKey key, Callback call, std::weak_ptr<void> owner, bool checksOwner);
  void removeListener(std::string_view type, const MethodKey& key);
  const Listener* findListener(std::string_view type, const MethodKey& key) const;
  void invokeListeners(Event& event);

  std::unordered_map<std::string, ListenerList> m_listeners;
  std::shared_ptr<char> m_lifeToken;
  static inline ListenerId s_nextId = 1;
};

}  // namespace engine
