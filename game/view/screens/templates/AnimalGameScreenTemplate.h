#pragma once
// The elements of an animal's game screen while it is shown, bottom to top: the backdrop
// pictures of the animal's row, its location scene, the touch layer of its zones and the back
// button, built whole by setInterfaceElements and released whole by removeInterfaceElements.
// The hide cancels a backdrop change still running (changeBG), its walk tap included, so no
// tween touches a released picture or location. Without usable data the screen shows its
// backdrop and back button only and hands back to the overlay itself.
#include <functional>
#include <memory>
#include <optional>

#include "engine/clock/FrameClock.h"
#include "engine/display/Image.h"
#include "game/assets/AnimalData.h"
#include "game/configs/AnimalTable.h"
#include "game/view/locations/AnimalLocation.h"
#include "game/view/screens/templates/ScreenBase.h"
#include "game/view/touchElements/GameTouchLayer.h"
#include "game/view/touchElements/TexturedButton.h"

namespace game {

class GameScreenModel;

class AnimalGameScreenTemplate : public ScreenBase {
 public:
  static constexpr double BACKDROP_CHANGE_DELAY = 0.9;    // seconds
  static constexpr double BACKDROP_CHANGE_SECONDS = 0.8;

  struct Elements {
    AnimalDataPtr data;  // the sound maps; the record belongs to the asset store's cache
    engine::ImagePtr bgSleep;     // WakeCrossfade: the backdrop while the animal sleeps
    engine::ImagePtr bgWakeUp;    // WakeCrossfade: the backdrop once it is awake
    engine::ImagePtr back;        // the scene picture
    engine::ImagePtr secondBack;  // SecondScene: the scene once the animal may walk
    std::shared_ptr<TexturedButton> backButton;
    AnimalLocationPtr animalAnimation;  // null without usable data
    std::shared_ptr<GameTouchLayer> touchLayer;  // null without usable data
    bool isBGChanged = false;
    engine::ClockHandle backdropChange = 0;  // the running crossfade or scene change
  };

  // makeLocation builds the row's scene (AnimalSceneFactory).
  AnimalGameScreenTemplate(GameScreenModel* model, const AnimalRow& row, LocationFactory makeLocation);
  ~AnimalGameScreenTemplate() override;

  const AnimalRow& row() const { return m_row; }
  // The shown elements, or nullptr while hidden.
  const Elements* shown() const { return m_shown ? &*m_shown : nullptr; }

 protected:
  // Builds every element; the location hands back to the overlay once its bundle has loaded.
  void setInterfaceElements() override;
  void removeInterfaceElements() override;
  void changeBG();
  void cancelBackdropChange();
  // Whether that location is the one shown now (late calls of an earlier one do nothing).
  bool isShownLocation(const AnimalLocation* location) const;

  std::optional<Elements> m_shown;

 private:
  void addBackdrops(Elements& elements);
  void addLocation(Elements& elements, std::function<void()> onLoadCompleted);
  // The location's report that the animal may walk now.
  void onAbilityToWalkEnabled();
  engine::ImagePtr addPicture(engine::ImagePtr picture);
  // Hanging from the middle of its top edge at a design point.
  engine::ImagePtr addHangingPicture(const std::string& textureName, double designX, double designY);

  const AnimalRow& m_row;
  LocationFactory m_makeLocation;
};

}  // namespace game
