#include "game/view/screens/SettingsScreen.h"

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/VoiceCheck.h"
#include "game/core/VoiceSwitchOn.h"
#include "game/view/screens/MenuMusic.h"

namespace game {
namespace {

// The box that sent the event; a sender that is no box counts as ticked.
bool isTicked(const engine::Event& event) {
  const auto* box = dynamic_cast<const TexturedButton*>(event.target());
  return box ? box->checked() : true;
}

}  // namespace

SettingsScreen::SettingsScreen(ScreenModel* model) : SettingsScreenTemplate(model) {}

void SettingsScreen::start() { listenToModel(); }

// The boxes and the back button come from the base set; only the background is the screen's.
std::string SettingsScreen::assetsFolder() const {
  return GameConfig::getPathToDirectory(GameConfig::GREEN_BACKGROUND_ASSET_PATH);
}

void SettingsScreen::addListeners() {
  m_shown->backgroundMusicButton->addEventListener(engine::events::TRIGGERED, this,
                                                   &SettingsScreen::onBackGroundMusicButtonTriggered);
  m_shown->voiceHelpsButton->addEventListener(engine::events::TRIGGERED, this, &SettingsScreen::onVoiceHelpsButtonTriggered);
  m_shown->visualHelpsButton->addEventListener(engine::events::TRIGGERED, this,
                                               &SettingsScreen::onVisualHelpsButtonTriggered);
  m_shown->backButton->addEventListener(engine::events::TRIGGERED, this, &SettingsScreen::onBackButtonTriggered);
}

void SettingsScreen::removeAll() {
  if (m_shown)
    for (const auto& button : {m_shown->backgroundMusicButton, m_shown->voiceHelpsButton, m_shown->visualHelpsButton,
                               m_shown->backButton})
      button->removeEventListeners(engine::events::TRIGGERED);
  removeInterfaceElements();
}

void SettingsScreen::onBackButtonTriggered() {
  leaveThroughOverlay(GameConst::MAIN_MENU, true);
}

// Both loops stop first, so the one that fits always starts again from its beginning.
void SettingsScreen::onBackGroundMusicButtonTriggered(engine::Event& event) {
  VoiceCheck::playClick();
  MenuMusic::stop();
  GameGlobs::setIsBackGroundMusicEnabled(isTicked(event));
  MenuMusic::start();
}

void SettingsScreen::onVisualHelpsButtonTriggered(engine::Event& event) {
  VoiceCheck::playClick();
  GameGlobs::setIsVisualHelpsEnabled(isTicked(event));
}

// Unticking only silences the prompts: a loaded voice set stays loaded.
void SettingsScreen::onVoiceHelpsButtonTriggered(engine::Event& event) {
  const bool ticked = isTicked(event);
  VoiceCheck::playClick();
  if (!ticked) {
    GameGlobs::setIsVoiceHelpsEnabled(false);
    return;
  }
  std::weak_ptr<TexturedButton> box = m_shown ? m_shown->voiceHelpsButton : nullptr;
  auto alive = lifeToken();
  VoiceSwitchOn::run(VoiceSwitchOn::Caller::Settings,
                     {.isStillWanted = [this, alive, box] { return !alive.expired() && isVoiceBoxStillTicked(box); },
                      .untickVoiceBox =
                          [this, alive, box] {
                            if (!alive.expired() && isVoiceBoxStillTicked(box)) m_shown->voiceHelpsButton->setChecked(false);
                          },
                      .showNotice =
                          [this, alive](const std::string& type) {
                            if (!alive.expired()) dispatchGuiEvent(type);
                          }});
}

// Held weakly and compared by identity: a box of a later show is another box, and the answer
// was not asked for it.
bool SettingsScreen::isVoiceBoxStillTicked(const std::weak_ptr<TexturedButton>& box) const {
  const auto current = box.lock();
  return current && m_shown && m_shown->voiceHelpsButton == current && current->checked();
}

}  // namespace game
