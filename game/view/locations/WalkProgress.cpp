/*
 * Tracks necessary actions in plain lists; count records an action, and only a following recheck
 * updates the open list and the walk flag.
 */
#include "game/view/locations/WalkProgress.h"

#include <algorithm>

namespace game {
namespace {

bool listed(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

WalkProgress::WalkProgress(std::vector<std::string> necessaryActions) : m_necessary(std::move(necessaryActions)) {}

void WalkProgress::count(const std::string& key) {
  if (!listed(m_completed, key) && listed(m_necessary, key)) m_completed.push_back(key);
}

// With {a, b, b} needed and a counted, the open list is {b}. An empty necessary list allows the
// walk at the first call.
void WalkProgress::recheck() {
  if (m_isAbilityToWalk) return;
  m_uncompleted.clear();
  for (const std::string& action : m_necessary)
    if (!listed(m_completed, action) && !listed(m_uncompleted, action)) m_uncompleted.push_back(action);
  m_isAbilityToWalk = m_uncompleted.empty();
}

bool WalkProgress::isNecessary(const std::string& action) const { return listed(m_necessary, action); }

}  // namespace game
