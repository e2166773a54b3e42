#pragma once
// What the animal has done towards its walk: which necessary actions have had their step
// start, which are still open, whether the animal may walk and whether its ability clip has
// played (the walk tap needs both). An action counts once, at its step's start, however often
// it repeats; once the animal may walk it stays so, and the open list stays as it was then.
#include <string>
#include <vector>

namespace game {

class WalkProgress {
 public:
  explicit WalkProgress(std::vector<std::string> necessaryActions);

  // A step start: its key counts when it is a necessary action not yet counted.
  void count(const std::string& key);
  // Recomputes the open actions and whether the animal may walk; nothing once it may.
  void recheck();
  // The walk tap is allowed from now on (the ability clip, or what stands for it, has played).
  void allowWalk() { m_isAbilityToWalkPlayed = true; }

  bool isNecessary(const std::string& action) const;
  bool isAbilityToWalk() const { return m_isAbilityToWalk; }
  bool isAbilityToWalkPlayed() const { return m_isAbilityToWalkPlayed; }
  const std::vector<std::string>& completed() const { return m_completed; }
  const std::vector<std::string>& uncompleted() const { return m_uncompleted; }

 private:
  std::vector<std::string> m_necessary;
  std::vector<std::string> m_completed;
  std::vector<std::string> m_uncompleted;
  bool m_isAbilityToWalk = false;
  bool m_isAbilityToWalkPlayed = false;
};

}  // namespace game
