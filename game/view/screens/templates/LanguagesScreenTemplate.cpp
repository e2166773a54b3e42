#include "game/view/screens/templates/LanguagesScreenTemplate.h"

#include "game/GameGlobs.h"
#include "game/utils/Utils.h"

namespace game {

void LanguagesScreenTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();
  e.back = makeBackground("languageMenuBG");
  addChild(e.back);
  e.vListModel = std::make_shared<VListLanguageModel>();
  e.vList = std::make_shared<VListLanguage>(e.vListModel);
  e.vList->setPosition(static_cast<float>(GameGlobs::marginLeft()), static_cast<float>(GameGlobs::marginTop()));
  addChild(e.vList);
  e.vList->start();
  e.backButton = makeBackButton();
  addChild(e.backButton);
  showByTween();
}

void LanguagesScreenTemplate::removeInterfaceElements() {
  if (m_shown) {
    // The list tears itself down on its model's "hide": out of the touch registry, its
    // pending presses and its tween gone.
    m_shown->vListModel->data().action = ScreenAction::Hide;
    m_shown->vListModel->update();
    Utils::removeDisplayObjectFromParent(m_shown->back.get());
    Utils::removeDisplayObjectFromParent(m_shown->backButton.get());
    Utils::removeDisplayObjectFromParent(m_shown->vList.get());
    m_shown.reset();
  }
  finishRemoval();
}

}  // namespace game
