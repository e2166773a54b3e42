/*
 * Lays out the main menu on the design canvas: a background, a logo picked by language and four
 * buttons. The logo is looked up at each build, so a changed language shows the next time the menu
 * is built. The buttons go through one helper that derives their texture names, and the fade-in
 * starts once everything has been added.
 */
#include "game/view/screens/templates/MainMenuScreenTemplate.h"

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"

namespace game {
std::shared_ptr<TexturedButton> MainMenuScreenTemplate::addButton(const std::string& name, double designX,
                                                                  double designY,
                                                                  const std::optional<ButtonLabel>& label) {
  // The pressed texture's name is derived, so "play_btn" also needs "play_btn_pressed".
  auto button = makeButton(name, name + "_pressed", label);
  button->setPosition(design(designX, designY));
  addChild(button);
  return button;
}

void MainMenuScreenTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();

  e.back = makeBackground("mainMenuBG");
  addChild(e.back);

  // The logo of the current language, or the English one when the store lacks it.
  const auto& store = GameGlobs::assets();
  // For the language "en" this gives "logo_en", the same name as the fallback.
  const std::string logoName = "logo_" + TextProcessor::currentLang();
  engine::TexturePtr logo = store ? store->getTexture(logoName) : nullptr;
  if (!logo && store) logo = store->getTexture("logo_en");
  // Without a store, or with neither logo in it, the menu is built without one and e.logo stays
  // nullptr.
  if (logo) {
    e.logo = std::make_shared<engine::Image>(logo);
    // Pivoting at the top middle keeps the logo's upper edge at design y 94 whatever the height of
    // the language's picture.
    e.logo->setPivot(e.logo->width() / 2, 0);
    e.logo->setPosition(screenCentre().x, design(0, 94).y);
    addChild(e.logo);
  }

  e.playButton = addButton("play_btn", 610, 560, ButtonLabel{.textId = "play"});
  e.languageButton = addButton("btn_oval", 1460, 434, ButtonLabel{.textId = "language", .fontSize = 38});
  e.settingsButton = addButton("settings_btn", 1310, 970);
  e.thanksButton = addButton("thanks_btn", 980, 988,
                             ButtonLabel{.textId = "special_thanks",
                                         .fontName = "plw_default",
                                         .fontSize = 32,
                                         .labelWidth = -80,
                                         .fontColor = 0xFFDE76,
                                         .fontColorActive = 0xFFFFA2});
  showByTween();
}

void MainMenuScreenTemplate::removeInterfaceElements() {
  // From here elements() returns nullptr, also during finishRemoval(). Resetting an empty m_shown
  // does no harm.
  m_shown.reset();  // the children are released with the screen's content below
  finishRemoval();
}

}  // namespace game
