#include "game/view/screens/templates/MainMenuScreenTemplate.h"

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/core/processors/TextProcessor.h"

namespace game {
namespace {
Value label(std::initializer_list<std::pair<const char*, Value>> fields) {
  Value v = Value::object();
  for (const auto& [key, value] : fields) v.set(key, value);
  return v;
}
}  // namespace

std::shared_ptr<TexturedButton> MainMenuScreenTemplate::makeButton(const std::string& name, float designX,
                                                                   float designY, const Value& labelParams) {
  auto button = std::make_shared<TexturedButton>(getTextures({name, name + "_pressed", name}));
  if (labelParams.isObject()) button->setLabel(labelParams);
  const double scale = GameGlobs::scale();
  button->setPosition(static_cast<float>(designX / scale + GameGlobs::marginLeft()),
                      static_cast<float>(designY / scale + GameGlobs::marginTop()));
  addChild(button);
  return button;
}

void MainMenuScreenTemplate::setInterfaceElements() {
  const double scale = GameGlobs::scale();
  const float cw = static_cast<float>(GameGlobs::containerWidth());
  const float ch = static_cast<float>(GameGlobs::containerHeight());

  m_back = std::make_shared<engine::Image>(getTexture("mainMenuBG"));
  m_back->alignPivotToCenter();
  m_back->setPosition(cw / 2, ch / 2);
  addChild(m_back);

  // The logo of the current language, or the English one when the store lacks it.
  const auto& store = GameGlobs::assets();
  const std::string logoName = "logo_" + TextProcessor::currentLang();
  engine::TexturePtr logo = store ? store->getTexture(logoName) : nullptr;
  if (!logo && store) logo = store->getTexture("logo_en");
  if (logo) {
    m_logo = std::make_shared<engine::Image>(logo);
    m_logo->setPivot(m_logo->width() / 2, 0);
    m_logo->setPosition(cw / 2, static_cast<float>(94 / scale + GameGlobs::marginTop()));
    addChild(m_logo);
  }

  m_playButton = makeButton("play_btn", 610, 560, label({{"textId", "play"}}));
  m_languageButton = makeButton("btn_oval", 1460, 434, label({{"textId", "language"}, {"fontSize", 38}}));
  m_settingsButton = makeButton("settings_btn", 1310, 970);
  m_thanksButton = makeButton("thanks_btn", 980, 988,
                              label({{"textId", "special_thanks"},
                                     {"fontName", "plw_default"},
                                     {"fontColor", 0xFFDE76},
                                     {"fontColorActive", 0xFFFFA2},
                                     {"fontSize", 32},
                                     {"labelWidth", -80}}));
  showByTween();
}

void MainMenuScreenTemplate::removeInterfaceElements() {
  releaseElement(m_back);
  releaseElement(m_logo);
  releaseElement(m_playButton);
  releaseElement(m_languageButton);
  releaseElement(m_settingsButton);
  releaseElement(m_thanksButton);
  finishRemoval();
}

}  // namespace game
