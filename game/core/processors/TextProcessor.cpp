#include "game/core/processors/TextProcessor.h"

#include "engine/assets/AssetStore.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/controllers/SettingsDataController.h"

namespace game {
namespace {
struct Listener {
  engine::MethodKey key;
  std::function<void()> call;
};
struct State {
  std::string lang = "en";
  std::shared_ptr<nlohmann::json> texts;
  std::vector<Listener> listeners;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void TextProcessor::init() {
  state().listeners.clear();
  state().texts.reset();
  state().lang = SettingsDataController::savedLanguage();
}

void TextProcessor::fetchTexts() {
  const auto& store = GameGlobs::assets();
  state().texts = store ? store->getObject(state().lang) : nullptr;
}

std::string TextProcessor::text(const std::string& key) {
  if (!state().texts) fetchTexts();
  const auto& texts = state().texts;
  if (!texts || !texts->is_object()) return "";
  auto it = texts->find(key);
  if (it == texts->end() || !it->is_string()) return "";
  return it->get<std::string>();
}

const std::string& TextProcessor::currentLang() { return state().lang; }

void TextProcessor::setCurrentLang(const std::string& lang) {
  if (lang == state().lang) return;
  state().lang = lang;
  fetchTexts();
  const std::vector<Listener> listeners = state().listeners;  // listeners may unregister
  for (const Listener& l : listeners) l.call();
}

void TextProcessor::add(const std::string& type, engine::MethodKey key, std::function<void()> call) {
  if (type != GameConst::LANGUAGE_CHANGED) return;
  state().listeners.push_back({key, std::move(call)});
}

void TextProcessor::remove(const engine::MethodKey& key) {
  auto& list = state().listeners;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->key == key) {
      list.erase(it);
      return;
    }
  }
}

std::size_t TextProcessor::listenerCount() { return state().listeners.size(); }

void TextProcessor::reset() { state() = State{}; }

}  // namespace game
