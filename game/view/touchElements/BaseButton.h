#pragma once
// What the two button views share: the localized label, the press made by code, "triggered"
// from the controller's "buttonPressed", and the teardown. A view owns its picture (a clip or
// a quad), its label and its controller; the textures stay with their asset store.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Container.h"
#include "engine/text/TextField.h"
#include "game/utils/Value.h"
#include "game/view/touchElements/BaseButtonController.h"
#include "game/view/touchElements/ButtonLabel.h"

namespace game {

class BaseButton : public engine::Container {
 public:
  static constexpr int EMULATED_PRESS_MS = 100;

  ~BaseButton() override;

  // Adds the label above the picture; a second call replaces it.
  void setLabel(const ButtonLabel& label);
  // The label shows the text of its key in the current language; the font stays.
  void updateLocalization();
  // A press made by code: start now, press and end 100 ms later; the look does not change.
  // Ignored while an earlier one is running.
  void emulatePressing();
  void setDefaultState() { buttonController().setState(BaseButtonController::ViewMode::Default); }
  bool enabled() const { return buttonController().enabled(); }
  void setEnabled(bool value) { buttonController().setEnabled(value); }
  bool activated() const { return buttonController().activated(); }
  void update(const Value& params) { buttonController().update(params); }
  engine::TextField* label() const { return m_labelTF.get(); }

  // Drops the pending press made by code and the long-press timeouts, unhooks the label from
  // language changes, releases label and picture. A second call does no harm.
  void dispose() override;

 protected:
  BaseButton() = default;
  virtual BaseButtonController& buttonController() const = 0;
  // The clip or quad; its size gives the label's box.
  virtual engine::DisplayObject& picture() const = 0;
  // Called by the views once the controller exists.
  void listenToPresses();

  engine::TextFieldPtr m_labelTF;
  std::string m_textId;
  std::uint32_t m_fontColor = 0xB64000;
  std::uint32_t m_fontColorActive = 0xFF3000;
  std::uint32_t m_fontColorDisabled = 0xB64000;
  bool m_isEmulatePressingActivated = false;

 private:
  void onButtonPressed();
  void onLabelUpdate(BaseButtonController::ViewMode labelState);
  void onEmulatePressingTimeout();
  void removeLabel();

  bool m_isListeningToLanguage = false;
};

}  // namespace game
