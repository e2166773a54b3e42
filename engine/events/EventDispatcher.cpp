/*
 * Keeps listeners in one list per event type, in the order they were added, and runs them along a
 * chain of dispatchers. Dispatch works on copies: the chain is fixed before the first call, and
 * each dispatcher's list is copied when its turn comes. Removal therefore does two things,
 * clearing a listener's active flag for copies in use and erasing it from the list for later
 * dispatches.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/core/Guarded.h"

namespace engine {

void EventDispatcher::addListener(std::string_view type, MethodKey key, Callback call, std::weak_ptr<void> owner,
                                  bool checksOwner) {
  auto listener = std::make_shared<Listener>();
  listener->id = s_nextId++;
  listener->hasKey = true;
  listener->key = std::move(key);
  listener->call = std::move(call);
  listener->owner = std::move(owner);
  listener->checksOwner = checksOwner;
  m_listeners[std::string(type)].push_back(std::move(listener));
}

// Sets no key, so removeListener and findListener pass over it; the same callback added twice is
// called twice.
ListenerId EventDispatcher::addEventListener(std::string_view type, Callback callback) {
  auto listener = std::make_shared<Listener>();
  listener->id = s_nextId++;
  listener->call = std::move(callback);
  m_listeners[std::string(type)].push_back(listener);
  return listener->id;
}

void EventDispatcher::removeListener(std::string_view type, const MethodKey& key) {
  auto it = m_listeners.find(std::string(type));
  if (it == m_listeners.end()) return;
  ListenerList& list = it->second;
  for (auto l = list.begin(); l != list.end(); ++l) {
    if ((*l)->hasKey && (*l)->key == key) {
      (*l)->active = false;
      // Invalidates the loop's iterator, so the return must follow at once.
      list.erase(l);
      return;
    }
  }
}

void EventDispatcher::removeEventListener(ListenerId id) {
  // An id does not tell its type, so the lists are searched one after another.
  for (auto& [type, list] : m_listeners) {
    for (auto l = list.begin(); l != list.end(); ++l) {
      if ((*l)->id == id) {
        (*l)->active = false;
        list.erase(l);
        return;
      }
    }
  }
}

void EventDispatcher::removeEventListeners(std::string_view type) {
  auto it = m_listeners.find(std::string(type));
  if (it == m_listeners.end()) return;
  // A running dispatch still shares these listeners through its copy, and erasing the list alone
  // would not stop them.
  for (auto& l : it->second) l->active = false;
  m_listeners.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
  for (auto& [type, list] : m_listeners)
    for (auto& l : list) l->active = false;
  m_listeners.clear();
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  auto it = m_listeners.find(std::string(type));
  // Removing the last listener leaves an empty list in the map, so finding the type is not enough.
  return it != m_listeners.end() && !it->second.empty();
}

const EventDispatcher::Listener* EventDispatcher::findListener(std::string_view type, const MethodKey& key) const {
  auto it = m_listeners.find(std::string(type));
  if (it == m_listeners.end()) return nullptr;
  for (const auto& l : it->second)
    if (l->hasKey && l->key == key) return l.get();
  return nullptr;
}

void EventDispatcher::dispatchEvent(Event& event) {
  // Every dispatcher on the way is kept alive until the dispatch is over, so a listener
  // may dispose any of them.
  std::vector<std::shared_ptr<EventDispatcher>> keepAlive;
  // For a bubbling event from a button in a panel on the stage this becomes button, panel, stage,
  // even if a listener moves the button meanwhile.
  std::vector<EventDispatcher*> chain{this};
  if (event.bubbles())
    for (EventDispatcher* p = bubbleParent(); p; p = p->bubbleParent()) chain.push_back(p);
  for (EventDispatcher* d : chain)
    if (auto strong = d->weak_from_this().lock()) keepAlive.push_back(std::move(strong));

  event.m_target = this;
  for (EventDispatcher* d : chain) {
    event.m_currentTarget = d;
    d->invokeListeners(event);
  }
  event.m_currentTarget = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
  Event event(std::move(type), bubbles, std::move(data));
  dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
  auto it = m_listeners.find(event.type());
  if (it == m_listeners.end() || it->second.empty()) return;
  // Copies shared pointers, not listeners, so a flag cleared during the loop is seen by the check
  // below.
  const ListenerList snapshot = it->second;  // listeners may change the list while we call
  for (const auto& listener : snapshot) {
    if (!listener->active) continue;
    // The flag is needed because an owner that is no EventDispatcher has no token: its empty weak
    // pointer counts as expired, and its listener would be skipped for good.
    if (listener->checksOwner && listener->owner.expired()) continue;
    guarded([&event] { return "[ Events ] : listener of \"" + event.type() + "\" threw"; },
            [&] { listener->call(event); });
  }
}

}  // namespace engine
