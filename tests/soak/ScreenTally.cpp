/*
 * Counts how often screens come up by comparing their state with that of the call before; only the
 * change from hidden to shown counts, so a screen that stays up for 100 calls is one visit.
 */
#include "tests/soak/ScreenTally.h"

#include "game/GameConst.h"
#include "game/model/screens/ScreenModel.h"
#include "game/view/core/ScreenKinds.h"
#include "game/view/core/GameView.h"
#include "game/view/core/RateDialogLayer.h"
#include "tests/game/GameLaunch.h"

namespace soak {

ScreenTally::ScreenTally() {
  for (const game::ScreenRoute& route : game::ScreenKinds::routes()) m_keys.push_back(route.modelKey);
  m_keys.emplace_back(RATE_DIALOG);
}

void ScreenTally::observe(game::support::GameLaunch& game) {
  game::GameView* root = game.root();
  if (!root) return;
  for (const std::string& key : m_keys) {
    bool shown = false;
    if (key == RATE_DIALOG) {
      shown = root->rateDialogLayer() && root->rateDialogLayer()->dialog();
    } else if (game::ScreenModel* model = game.screenModel(key)) {
      shown = model->state() == game::ScreenState::Show;
    }
    // A key seen for the first time starts as not shown, so a screen already up at the first call
    // counts as a visit.
    bool& wasShown = m_shown[key];
    if (shown && !wasShown) ++m_visits[key];
    wasShown = shown;
  }
}

long ScreenTally::visits(const std::string& key) const {
  // Looks up without inserting; a key never visited gives 0.
  auto it = m_visits.find(key);
  return it == m_visits.end() ? 0 : it->second;
}

int ScreenTally::reached() const {
  int n = 0;
  for (const std::string& key : m_keys) n += visits(key) > 0;
  return n;
}

std::vector<std::string> ScreenTally::unreached() const {
  std::vector<std::string> out;
  for (const std::string& key : m_keys)
    if (visits(key) == 0) out.push_back(key);
  return out;
}

}  // namespace soak
