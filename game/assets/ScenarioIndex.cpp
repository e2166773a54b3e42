/*
 * Walks the "scenarios" list once and stores a pointer to each named entry; find answers null for
 * an unknown name, and stepsOf accepts that null, so the two can be chained.
 */
#include "game/assets/ScenarioIndex.h"

#include "game/assets/DataFields.h"

namespace game {

using datafields::arrayAt;
using datafields::textAt;

ScenarioIndex::ScenarioIndex(const nlohmann::json& data) {
  for (const nlohmann::json& entry : arrayAt(data, "scenarios")) {
    const std::string& name = textAt(entry, "name");
    // A later entry of the same name must not replace the first.
    if (!name.empty() && !m_entries.count(name)) m_entries[name] = &entry;
  }
}

const nlohmann::json* ScenarioIndex::find(const std::string& name) const {
  auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : it->second;
}

const nlohmann::json& ScenarioIndex::stepsOf(const nlohmann::json* scenario) {
  static const nlohmann::json none = nlohmann::json::array();
  return scenario ? arrayAt(*scenario, "steps") : none;
}

}  // namespace game
