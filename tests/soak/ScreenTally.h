#pragma once
// How often each screen of the game came up during a run: every screen model's change into
// "show" counts one visit of its key, and the rate dialog's appearance counts one visit of
// "rateDialog". observe() is called once a frame.
#include <map>
#include <string>
#include <vector>

namespace game::support {
class GameLaunch;
}

namespace soak {

class ScreenTally {
 public:
  static constexpr const char* RATE_DIALOG = "rateDialog";

  ScreenTally();
  // Compares the states of now with those of the previous call.
  void observe(game::support::GameLaunch& game);

  const std::vector<std::string>& keys() const { return m_keys; }
  long visits(const std::string& key) const;
  int reached() const;  // keys visited at least once
  std::vector<std::string> unreached() const;

 private:
  std::vector<std::string> m_keys;
  std::map<std::string, bool> m_shown;
  std::map<std::string, long> m_visits;
};

}  // namespace soak
