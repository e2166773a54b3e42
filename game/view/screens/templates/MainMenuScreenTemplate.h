#pragma once
// The main menu's elements: background, the logo of the current language, and the play,
// languages, settings and credits buttons.
#include <memory>

#include "engine/display/Image.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class MainMenuScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;
  // A textured button from a texture name triple, centred on a design point.
  std::shared_ptr<TexturedButton> makeButton(const std::string& name, float designX, float designY,
                                             const Value& label = {});

  std::shared_ptr<engine::Image> m_back;
  std::shared_ptr<engine::Image> m_logo;
  std::shared_ptr<TexturedButton> m_playButton;
  std::shared_ptr<TexturedButton> m_languageButton;
  std::shared_ptr<TexturedButton> m_settingsButton;
  std::shared_ptr<TexturedButton> m_thanksButton;
};

}  // namespace game
