#pragma once
// The rate dialog of the local rating service: a shade over the whole drawing area that takes
// every touch, and on it a panel with the title, the message and the rate, later and decline
// buttons, each labelled with the text it is given. The first button pressed is reported once;
// the owner then takes the dialog down.
#include <functional>
#include <memory>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/rating/RateDialogPresenter.h"
#include "engine/text/TextField.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class RateDialog : public engine::Container {
 public:
  static constexpr std::uint32_t SHADE_COLOR = 0x000000;
  static constexpr float SHADE_ALPHA = 0.55f;
  static constexpr double TITLE_Y = 245;   // design px
  static constexpr double MESSAGE_Y = 380;
  static constexpr double RATE_Y = 560;
  static constexpr double LATER_Y = 680;
  static constexpr double DECLINE_Y = 800;

  RateDialog(const engine::RateDialogTexts& texts, engine::RateDialogPresenter::OnChoice onChoice);
  // Call once owned by a shared pointer: hooks the buttons.
  void start();
  void dispose() override;

  TexturedButton* rateButton() const { return m_rate.get(); }
  TexturedButton* laterButton() const { return m_later.get(); }
  TexturedButton* declineButton() const { return m_decline.get(); }
  engine::TextField* title() const { return m_title.get(); }
  engine::TextField* message() const { return m_message.get(); }

 private:
  std::shared_ptr<TexturedButton> addButton(const std::string& text, double designY);
  std::shared_ptr<engine::TextField> addText(const std::string& text, double designY, double designHeight,
                                             int designFontSize, std::uint32_t color);
  void choose(engine::RateDialogChoice choice);
  void onRate() { choose(engine::RateDialogChoice::Rate); }
  void onLater() { choose(engine::RateDialogChoice::Later); }
  void onDecline() { choose(engine::RateDialogChoice::Decline); }

  engine::RateDialogPresenter::OnChoice m_onChoice;
  std::shared_ptr<engine::Quad> m_shade;
  std::shared_ptr<engine::Image> m_panel;
  std::shared_ptr<engine::TextField> m_title;
  std::shared_ptr<engine::TextField> m_message;
  std::shared_ptr<TexturedButton> m_rate;
  std::shared_ptr<TexturedButton> m_later;
  std::shared_ptr<TexturedButton> m_decline;
};

}  // namespace game
