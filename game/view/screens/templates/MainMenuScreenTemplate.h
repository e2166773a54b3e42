#pragma once
// The main menu's elements: background, the logo of the current language, and the play,
// languages, settings and credits buttons. They exist only while the menu is shown and are
// released together on hide.
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class MainMenuScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

  // In stacking order from the bottom.
  struct Elements {
    std::shared_ptr<engine::Image> back;
    std::shared_ptr<engine::Image> logo;  // nullptr when the store holds no logo at all
    std::shared_ptr<TexturedButton> playButton;
    std::shared_ptr<TexturedButton> languageButton;
    std::shared_ptr<TexturedButton> settingsButton;
    std::shared_ptr<TexturedButton> thanksButton;
  };
  // nullptr while the menu is not shown.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;

  std::optional<Elements> m_shown;

 private:
  // A button of the triple name, name + "_pressed", name, centred on a design point, added.
  std::shared_ptr<TexturedButton> addButton(const std::string& name, double designX, double designY,
                                            const std::optional<ButtonLabel>& label = std::nullopt);
};

}  // namespace game
