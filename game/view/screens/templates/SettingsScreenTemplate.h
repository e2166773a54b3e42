#pragma once
// The settings screen's elements, in stacking order from the bottom: the background, the
// title, the three switch labels, the three check boxes (music, voice prompts, visual clues)
// and the back button. The boxes show the switches as they stand at the build; nothing moves
// them afterwards but a tap. All of it is released together on hide.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class SettingsScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

  static constexpr std::uint32_t TEXT_COLOR = 0xFFFF9F;
  static constexpr double BOX_X = 530;         // design px, the boxes' centres
  static constexpr double FIRST_BOX_Y = 370;
  static constexpr double BOX_SPACING = 250;
  static constexpr double LABEL_LEFT = 700;    // design px, the labels' left edge

  struct Elements {
    std::shared_ptr<engine::Image> back;
    std::shared_ptr<engine::TextField> title;
    std::shared_ptr<engine::TextField> backgroundMusicTF;
    std::shared_ptr<engine::TextField> voiceHelpsTF;
    std::shared_ptr<engine::TextField> visualHelpsTF;
    std::shared_ptr<TexturedButton> backgroundMusicButton;
    std::shared_ptr<TexturedButton> voiceHelpsButton;
    std::shared_ptr<TexturedButton> visualHelpsButton;
    std::shared_ptr<TexturedButton> backButton;
  };
  // nullptr while the screen is not shown.
  const Elements* elements() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  void setInterfaceElements() override;
  void removeInterfaceElements() override;

  std::optional<Elements> m_shown;

 private:
  // A switch's label: left-aligned from LABEL_LEFT to 20 design px before the screen's right
  // edge, its vertical centre at designCentreY; added.
  std::shared_ptr<engine::TextField> addLabel(const std::string& textId, double designCentreY);
  // A check box centred on (BOX_X, designY), ticked as asked; added.
  std::shared_ptr<TexturedButton> addCheckBox(double designY, bool ticked);
};

}  // namespace game
