#pragma once
// A notice over the screen that called it up: shown directly by the screen flow, it builds at
// once from the loaded base textures (it loads nothing, so the caller's assets stay), switches
// voice prompts off, and closes on any tap by hiding itself with a click. It sends nothing:
// the caller stays shown beneath it the whole time and takes touches again once it has gone.
// A show while the notice is already shown changes nothing.
//
// Both notices derive from this class through their templates, which only give the layout.
#include "game/view/screens/templates/NoticeScreenTemplate.h"

namespace game {

class NoticeScreen : public NoticeScreenTemplate {
 public:
  using NoticeScreenTemplate::NoticeScreenTemplate;
  // Listens to the model; the notice starts visible but empty. Call once owned by a shared pointer.
  void start();

 protected:
  void onShow() override;
  void beforeBuild() override;
  void addListeners() override;
  void removeAll() override;

 private:
  void onCloseButtonTriggered();
};

}  // namespace game
