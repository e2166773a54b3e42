/*
 * Runs the shared screen protocol purely from the values in its Setup.
 */
#include "game/view/screens/PlaceholderScreen.h"

namespace game {

PlaceholderScreen::PlaceholderScreen(ScreenModel* model, Setup setup) : ScreenBase(model), m_setup(std::move(setup)) {}

void PlaceholderScreen::start() {
  if (m_setup.hidesWhenConstructed)
    listenToModelAndHide();
  else
    listenToModel();
}

// The files keep their order; no singles gives an empty array.
Value PlaceholderScreen::enqueueSingleList() const {
  Value list = Value::array();
  for (const std::string& file : m_setup.singles) list.push(file);
  return list;
}

}  // namespace game
