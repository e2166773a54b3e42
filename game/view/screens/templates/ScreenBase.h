#pragma once
// What every screen shares: the template side (appearance, texture look-ups, releasing
// elements) and the screen side (listening to its model, loading its assets, hiding itself
// and sending gui events). A screen's template derives from this; the screen derives from
// its template and overrides the hooks it needs.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/render/Texture.h"
#include "game/model/screens/ScreenModel.h"
#include "game/utils/Utils.h"
#include "game/utils/Value.h"

namespace game {

class ScreenBase : public engine::Container {
 public:
  static constexpr double FADE_SECONDS = 0.8;

  explicit ScreenBase(ScreenModel* model);
  ~ScreenBase() override;

  ScreenModel* model() const { return m_model; }
  bool isBuilt() const { return m_isBuilt; }

 protected:
  // Template side.
  void showByTween();  // alpha 0, visible, then alpha to 1 over 0.8 s
  void showAtOnce();   // alpha 1, visible
  // Textures of the main store (and the current screen's set), in the order asked; a name
  // the store lacks gives an empty texture and a trace.
  std::vector<engine::TexturePtr> getTextures(std::initializer_list<std::string> names) const;
  engine::TexturePtr getTexture(const std::string& name) const;
  // Releases one element and forgets it.
  template <class T>
  void releaseElement(std::shared_ptr<T>& element) {
    Utils::removeDisplayObjectFromParent(element.get());
    element.reset();
  }
  // The end of every removal: whatever is left goes, the screen turns invisible.
  void finishRemoval();

  // Screen side.
  void listenToModel();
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
  virtual Value enqueueSingleList() const { return Value::array(); }
  virtual void loadScreenAssets();
  // In this order: beforeBuild, setInterfaceElements, addListeners, the hand-back to the
  // overlay (unless a hosted scene makes it), afterHandBack.
  virtual void showAll();
  virtual void beforeBuild() {}
  virtual void addListeners() {}
  virtual void afterHandBack() {}
  virtual void setInterfaceElements() { showByTween(); }
  virtual void removeInterfaceElements() { finishRemoval(); }
  virtual void removeAll();
  void hideScreen();
  void dispatchGuiEvent(const std::string& eventType, const Value& eventData = {});
  // Calls the overlay's hand-back when the show brought one.
  void callPreloadingCompleted();

  ScreenModel* m_model;
  bool m_isBuilt = false;

 private:
  void cancelFade();
  std::uint64_t m_fade = 0;
};

}  // namespace game
