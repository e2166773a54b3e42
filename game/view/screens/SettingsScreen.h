#pragma once
// The settings screen: three switches for this run (menu music, voice prompts, visual clues)
// and a back button to the main menu. A tap changes its switch at once; the switches are never
// stored. Ticking the voice box runs the voice switch-on check, which may untick the box again
// and call up a notice over this screen; an answer that arrives once the screen has hidden or
// the box was unticked does nothing.
#include <memory>

#include "engine/events/Event.h"
#include "game/view/screens/templates/SettingsScreenTemplate.h"

namespace game {

class SettingsScreen : public SettingsScreenTemplate {
 public:
  explicit SettingsScreen(ScreenModel* model);
  void start();  // call once owned by a shared pointer

 protected:
  std::string assetsFolder() const override;
  void addListeners() override;
  void removeAll() override;

 private:
  void onBackButtonTriggered();
  void onBackGroundMusicButtonTriggered(engine::Event& event);
  void onVoiceHelpsButtonTriggered(engine::Event& event);
  void onVisualHelpsButtonTriggered(engine::Event& event);
  // The voice box of the current show, while it is ticked.
  bool isVoiceBoxStillTicked(const std::weak_ptr<TexturedButton>& box) const;
};

}  // namespace game
