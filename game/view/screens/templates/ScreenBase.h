#pragma once
// What every screen shares: the template side (appearance, texture look-ups, releasing
// elements) and the screen side (listening to its model, loading its assets, hiding itself
// and sending gui events). A screen's template derives from this; the screen derives from
// its template and overrides the hooks it needs. A template holds a shown screen's elements in
// one struct, built whole by setInterfaceElements and released whole by removeInterfaceElements.
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/TextField.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Utils.h"
#include "game/utils/Value.h"
#include "game/view/touchElements/TexturedButton.h"
#include "game/view/touchElements/TransparentButton.h"

namespace game {

class ScreenBase : public engine::Container {
 public:
  static constexpr double FADE_SECONDS = 0.8;
  static constexpr double BACK_BUTTON_MARGIN = 20;  // design px from the top and right edges

  explicit ScreenBase(ScreenModel* model);
  ~ScreenBase() override;

  ScreenModel* model() const { return m_model; }
  bool isBuilt() const { return m_isBuilt; }

  // A texture of the main store (and the current screen's set); a name the store lacks gives
  // an empty texture and a trace.
  static engine::TexturePtr getTexture(const std::string& name);
  // Sends the bubbling "guiEvent" with the record {type, data} from `source`, which the view
  // root relays to the screen flow (also for sub-views of a screen).
  static void dispatchGuiEventFrom(engine::EventDispatcher& source, const std::string& eventType,
                                   ScreenData eventData = {});

 protected:
  // Template side.
  void showByTween();  // alpha 0, visible, then alpha to 1 over 0.8 s
  void showAtOnce();   // alpha 1, visible
  // alpha from where it stands to 0 over `seconds`, then onFaded; a removal cancels it.
  void fadeOut(double seconds, std::function<void()> onFaded);
  // Textures of the main store (and the current screen's set), in the order asked; a name
  // the store lacks gives an empty texture and a trace.
  std::vector<engine::TexturePtr> getTextures(std::initializer_list<std::string> names) const;
  // A textured button of the triple (normal, pressed, normal), not placed, not added.
  std::shared_ptr<TexturedButton> makeButton(const std::string& normal, const std::string& pressed,
                                             const std::optional<ButtonLabel>& label = std::nullopt) const;
  // A background image, its centre at the screen's centre so that it is cropped equally on
  // both sides, not added.
  std::shared_ptr<engine::Image> makeBackground(const std::string& textureName) const;
  // The back button, placed in the screen's top-right corner 20 design px from both edges
  // whatever the crop, not added.
  std::shared_ptr<TexturedButton> makeBackButton() const;
  // An invisible touch area as large as the screen, centred on it, not added: laid above
  // everything, it takes every tap.
  std::shared_ptr<TransparentButton> makeFullScreenTapArea() const;
  // A text box of a design size, its font size the design size divided by scale and cut to
  // whole pixels, the line spacing DEFAULT_FORMAT_LEADING screen pixels, taking no touches;
  // not placed, not added.
  struct TextStyle {
    std::string font;
    double designSize = 40;
    std::uint32_t color = 0xFFFFFF;
    engine::HAlign hAlign = engine::HAlign::Center;
  };
  std::shared_ptr<engine::TextField> makeTextField(double designWidth, double designHeight, std::string text,
                                                   const TextStyle& style) const;
  // The end of every removal: whatever is left goes, the screen turns invisible.
  void finishRemoval();

  // Screen side.
  void listenToModel();
  // Listens to the model, then hides itself and turns invisible (the screens that start hidden).
  void listenToModelAndHide();
  // Acts on the model's action ("show" or "hide") through onShow and onHide, swallowing
  // every failure raised inside.
  void onModelUpdated();
  // By default a show loads the screen's assets (starting afresh over a shown screen) and
  // a hide removes everything.
  virtual void onShow();
  virtual void onHide() { removeAll(); }
  // The hooks. loadScreenAssets by default loads the folder assetsFolder() names and then
  // calls showAll; showAll builds (setInterfaceElements) and hands back to the overlay.
  virtual std::string assetsFolder() const { return ""; }
  virtual std::vector<std::string> enqueueSingleList() const { return {}; }
  virtual void loadScreenAssets();
  // In this order: beforeBuild, setInterfaceElements, addListeners, the hand-back to the
  // overlay (unless a hosted scene makes it), afterHandBack.
  virtual void showAll();
  virtual void beforeBuild() {}
  virtual void addListeners() {}
  virtual void afterHandBack() {}
  // A screen that hosts an animation scene hands the overlay's hand-back to the scene, which
  // calls it once its bundle is in; showAll then does not call it.
  virtual bool isHandBackByScene() const { return false; }
  virtual void setInterfaceElements() { showByTween(); }
  virtual void removeInterfaceElements() { finishRemoval(); }
  virtual void removeAll();
  void hideScreen();
  // Hides the screen and asks the transition overlay for the next state, with the screen's own
  // click where the screen flow does not sound one for it.
  void leaveThroughOverlay(const std::string& nextState, bool withClick);
  void dispatchGuiEvent(const std::string& eventType, ScreenData eventData = {});
  // Calls the overlay's hand-back when the show brought one.
  void callPreloadingCompleted();
  // The overlay's hand-back of this show as a function, empty when the show brought none.
  std::function<void()> preloadingCompleted() const;

  ScreenModel* m_model;
  bool m_isBuilt = false;

 private:
  void cancelFade();
  std::uint64_t m_fade = 0;
};

}  // namespace game
