/*
 * Looks a key up in the texts of the current language and then in the English ones, both taken as
 * JSON objects from the main asset store. The current language's object is kept in the shared
 * state, while the English one is asked of the store at each fallback. A change of language
 * replaces the kept object before it calls the listeners, so they can read the new texts at once.
 */
#include "game/core/processors/TextProcessor.h"

#include <optional>
#include <set>
#include <utility>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/core/controllers/SettingsDataController.h"

namespace game {
namespace {
// The language whose texts stand in for those another language lacks.
constexpr const char* FALLBACK_LANG = GameConst::LANG_EN;

struct Listener {
  engine::MethodKey key;
  std::function<void()> call;
};
struct State {
  std::string lang = "en";
  std::shared_ptr<nlohmann::json> texts;
  std::vector<Listener> listeners;
  std::set<std::pair<std::string, std::string>> reported;  // (language, key); key "" for all of it
};
State& state() {
  static State s;
  return s;
}

// A missing object, an absent key, a value that is not a string and an empty string all give
// nullopt, so callers need one test to decide on the fallback.
std::optional<std::string> textIn(const std::shared_ptr<nlohmann::json>& texts, const std::string& key) {
  if (!texts || !texts->is_object()) return std::nullopt;
  auto it = texts->find(key);
  if (it == texts->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
  return it->get<std::string>();
}

void reportOnce(const std::string& key, const std::string& line) {
  // insert() reports true only for a pair not seen before, which limits the trace to one line per
  // language and key.
  if (state().reported.insert({state().lang, key}).second) engine::trace("[ TextProcessor ] : " + line);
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
  // A null result is not remembered as a failure: each lookup asks the store again until it has
  // the texts, so a label asked for too early does not block later ones.
  if (!state().texts) fetchTexts();
  if (std::optional<std::string> own = textIn(state().texts, key)) return *own;
  // A language whose file is missing, empty or short of a key shows the English text rather
  // than a blank label. Before the store has loaded the texts there is none to show.
  const std::string& lang = state().lang;
  // The search above already covered English, so a second one would find nothing more.
  if (lang == FALLBACK_LANG) return "";
  const auto& store = GameGlobs::assets();
  const std::optional<std::string> english = textIn(store ? store->getObject(FALLBACK_LANG) : nullptr, key);
  // Returns before anything is reported, so lookups made while the English texts are not there
  // either do not use up the single trace.
  if (!english) return "";
  if (!state().texts || !state().texts->is_object())
    reportOnce("", "no texts for \"" + lang + "\" (its localization file is missing or unusable); the English texts stand in");
  else
    reportOnce(key, "the texts of \"" + lang + "\" lack \"" + key + "\"; the English text stands in");
  return *english;
}

const std::string& TextProcessor::currentLang() { return state().lang; }

void TextProcessor::setCurrentLang(const std::string& lang) {
  if (lang == state().lang) return;
  state().lang = lang;
  fetchTexts();
  // A listener added during the round is not in this copy and is first called at the next change.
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
      // Stops at the first match, as only one registration goes and erase() has invalidated the
      // iterator.
      return;
    }
  }
}

std::size_t TextProcessor::listenerCount() { return state().listeners.size(); }

void TextProcessor::reset() { state() = State{}; }

}  // namespace game
