#include "game/view/screens/templates/MainMenuScreenTemplate.h"

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"

namespace game {
namespace {
Value label(std::initializer_list<std::pair<const char*, Value>> fields) {
  Value v = Value::object();
  for (const auto& [key, value] : fields) v.set(key, value);
  return v;
}
}  // namespace

std::shared_ptr<TexturedButton> MainMenuScreenTemplate::addButton(const std::string& name, double designX,
                                                                  double designY, const Value& labelParams) {
  auto button = makeButton(name, name + "_pressed", labelParams);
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
  const std::string logoName = "logo_" + TextProcessor::currentLang();
  engine::TexturePtr logo = store ? store->getTexture(logoName) : nullptr;
  if (!logo && store) logo = store->getTexture("logo_en");
  if (logo) {
    e.logo = std::make_shared<engine::Image>(logo);
    e.logo->setPivot(e.logo->width() / 2, 0);
    e.logo->setPosition(screenCentre().x, design(0, 94).y);
    addChild(e.logo);
  }

  e.playButton = addButton("play_btn", 610, 560, label({{"textId", "play"}}));
  e.languageButton = addButton("btn_oval", 1460, 434, label({{"textId", "language"}, {"fontSize", 38}}));
  e.settingsButton = addButton("settings_btn", 1310, 970);
  e.thanksButton = addButton("thanks_btn", 980, 988,
                             label({{"textId", "special_thanks"},
                                    {"fontName", "plw_default"},
                                    {"fontColor", 0xFFDE76},
                                    {"fontColorActive", 0xFFFFA2},
                                    {"fontSize", 32},
                                    {"labelWidth", -80}}));
  showByTween();
}

void MainMenuScreenTemplate::removeInterfaceElements() {
  m_shown.reset();  // the children are released with the screen's content below
  finishRemoval();
}

}  // namespace game
