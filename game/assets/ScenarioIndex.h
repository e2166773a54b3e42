#pragma once
// The first entry of each scenario name in a data object's "scenarios" list, as the scenario
// player looks them up. Entries without a name are left out; the index points into the data,
// which must outlive it.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace game {

class ScenarioIndex {
 public:
  explicit ScenarioIndex(const nlohmann::json& data);

  const nlohmann::json* find(const std::string& name) const;
  const std::map<std::string, const nlohmann::json*>& entries() const { return m_entries; }
  // A scenario's steps; none for a missing scenario or one without a steps list.
  static const nlohmann::json& stepsOf(const nlohmann::json* scenario);

 private:
  std::map<std::string, const nlohmann::json*> m_entries;
};

}  // namespace game
