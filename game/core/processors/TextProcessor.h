#pragma once
// The current language and the visible texts by key. The texts of a language are the data
// object of that name in the main asset store ("en" from "localization/en.json"). A key the
// current language lacks (its file missing or unusable, the key absent or empty) gives the
// English text, traced once per language and key. A change of language calls every
// "languageChanged" listener, in the order they registered.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/events/MethodKey.h"

namespace game {

class TextProcessor {
 public:
  // The saved language (or "en"); the listener list starts empty.
  static void init();
  static std::string text(const std::string& key);
  static const std::string& currentLang();
  static void setCurrentLang(const std::string& lang);

  // Listeners of "languageChanged" only (other types are ignored); one callback may be
  // registered more than once, and removal takes the first registration.
  template <class T>
  static void addEventListener(const std::string& type, T* object, void (T::*method)()) {
    add(type, engine::MethodKey::of(object, method), [object, method] { (object->*method)(); });
  }
  template <class T>
  static void removeEventListener(T* object, void (T::*method)()) {
    remove(engine::MethodKey::of(object, method));
  }
  static std::size_t listenerCount();

  static void reset();  // tests: "en", no texts, no listeners, nothing reported

 private:
  static void add(const std::string& type, engine::MethodKey key, std::function<void()> call);
  static void remove(const engine::MethodKey& key);
  static void fetchTexts();
};

}  // namespace game
