/*
 * Builds an animal's screen from its table row and runs its backdrop change. setInterfaceElements
 * fills a local Elements, moves it into m_shown and then starts the appearance; changeBG and the
 * late callbacks work only while m_shown is filled. The row's layout kind decides which pictures
 * exist and what a change does: fade in the waking backdrop once per show, or fade in a second
 * scene and then send the location a walk tap.
 */
#include "game/view/screens/templates/AnimalGameScreenTemplate.h"

#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/configs/GameConfig.h"
#include "game/core/AppClock.h"
#include "game/model/games/GameScreenModel.h"
#include "game/utils/Design.h"
#include "game/utils/Utils.h"

namespace game {

using Kind = BackdropLayout::Kind;

// The row is kept as a reference, so it must outlive the screen.
AnimalGameScreenTemplate::AnimalGameScreenTemplate(GameScreenModel* model, const AnimalRow& row,
                                                   LocationFactory makeLocation)
    : ScreenBase(model), m_row(row), m_makeLocation(std::move(makeLocation)) {}

AnimalGameScreenTemplate::~AnimalGameScreenTemplate() { cancelBackdropChange(); }

engine::ImagePtr AnimalGameScreenTemplate::addPicture(engine::ImagePtr picture) {
  addChild(picture);
  return picture;
}

engine::ImagePtr AnimalGameScreenTemplate::addHangingPicture(const std::string& textureName, double designX,
                                                             double designY) {
  auto picture = std::make_shared<engine::Image>(getTexture(textureName));
  picture->setPivot(picture->width() / 2, 0);
  picture->setPosition(design(designX, designY));
  return addPicture(picture);
}

void AnimalGameScreenTemplate::addBackdrops(Elements& e) {
  const std::string& name = m_row.names.name;
  const BackdropLayout& layout = m_row.backdrop;
  switch (layout.kind) {
    case Kind::Centred:
      e.back = addPicture(makeBackground(m_row.names.scenePicture));
      break;
    case Kind::CentredAt:
      e.back = addPicture(makeBackground(m_row.names.scenePicture));
      e.back->setPosition(design(layout.designX, layout.designY));
      break;
    case Kind::WakeCrossfade:
      // The top of the design canvas, so the pictures keep to the scene whatever the crop.
      e.bgSleep = addHangingPicture(name + "BG", 960, 0);
      // Starts transparent, directly above the sleeping backdrop and below the scene picture, so
      // raising its alpha alone covers the one and leaves the other in view.
      e.bgWakeUp = addHangingPicture(name + "SecondBG", 960, 0);
      e.bgWakeUp->setAlpha(0);
      e.back = addHangingPicture(m_row.names.scenePicture, 960, layout.scenePictureTop);
      e.isBGChanged = false;
      break;
    case Kind::SecondScene:
      e.back = addPicture(makeBackground(m_row.names.scenePicture));
      e.secondBack = addPicture(makeBackground(name + "SecondScreenBG"));
      // Already stacked above the first scene but invisible, so changeBG only has to raise its
      // alpha.
      e.secondBack->setAlpha(0);
      break;
  }
}

void AnimalGameScreenTemplate::addLocation(Elements& e, std::function<void()> onLoadCompleted) {
  LocationParams params;
  params.bundlePath = GameConfig::getBundlePathToDirectory(m_row.names.folder);
  params.animationDataName = m_row.names.dataName;
  params.callback = std::move(onLoadCompleted);
  params.scene = m_row.scene;
  auto alive = lifeToken();
  // The hook holds only a weak token, so the location does not keep its screen alive, and a report
  // after the screen's end is dropped.
  params.onAbilityToWalkEnabled = [this, alive] {
    if (!alive.expired()) onAbilityToWalkEnabled();
  };
  e.animalAnimation = m_makeLocation(std::move(params));
  addChild(e.animalAnimation);

  e.touchLayer = std::make_shared<GameTouchLayer>(e.data.get());
  addChild(e.touchLayer);
}

void AnimalGameScreenTemplate::setInterfaceElements() {
  Elements e;
  e.data = AnimalData::of(m_row.names.dataName);
  addBackdrops(e);
  if (e.data)
    addLocation(e, preloadingCompleted());
  else
    engine::trace("[ " + m_row.names.modelKey + " ] : no usable data object \"" + m_row.names.dataName +
                  "\": only the backdrop and the back button show");

  e.backButton = makeBackButton();
  addChild(e.backButton);
  // The elements must be in m_shown before the appearance starts; until this line changeBG returns
  // at once and isShownLocation is false.
  m_shown = std::move(e);
  showByTween();
}

void AnimalGameScreenTemplate::changeBG() {
  if (!m_shown) return;
  Elements& e = *m_shown;
  auto& clock = AppClock::clock();
  if (m_row.backdrop.kind == Kind::WakeCrossfade) {
    // The flag guards the crossfade rather than the handle, because it stays set after the fade
    // has finished: a later call in the same show starts nothing, and the next build begins with
    // it cleared.
    if (e.isBGChanged) return;
    e.isBGChanged = true;
    e.backdropChange = clock.tween(e.bgWakeUp, BACKDROP_CHANGE_SECONDS, {.alpha = 1.0f, .x = {}, .y = {}}, BACKDROP_CHANGE_DELAY);
  } else if (m_row.backdrop.kind == Kind::SecondScene) {
    if (clock.isActive(e.backdropChange)) return;  // the scene calls once; one change runs at a time
    // This raw pointer is only compared, never followed. If the screen was hidden, or shows
    // another location when the fade ends, the walk tap is dropped.
    const AnimalLocation* location = e.animalAnimation.get();
    auto alive = lifeToken();
    // The walk tap comes about 1.7 s after the change is asked for: 0.9 s of delay plus 0.8 s of
    // fade.
    e.backdropChange = clock.tween(e.secondBack, BACKDROP_CHANGE_SECONDS, {.alpha = 1.0f, .x = {}, .y = {}}, BACKDROP_CHANGE_DELAY,
                                   [this, alive, location] {
                                     if (alive.expired() || !isShownLocation(location)) return;
                                     // The handle of the finished fade is cleared before the tap
                                     // goes out, so a removal set off by the tap finds nothing to
                                     // cancel.
                                     m_shown->backdropChange = 0;
                                     m_shown->animalAnimation->onTouched(GameConst::WALK);
                                   });
  }
}

// Only a second scene answers it: its fade's end sends the walk tap.
void AnimalGameScreenTemplate::onAbilityToWalkEnabled() {
  if (m_row.backdrop.kind == Kind::SecondScene) changeBG();
}

void AnimalGameScreenTemplate::cancelBackdropChange() {
  // Zero means that no change was started or that the second scene's fade has completed; a
  // crossfade has no end callback and keeps its handle.
  if (!m_shown || !m_shown->backdropChange) return;
  AppClock::clock().removeHandle(m_shown->backdropChange);
  m_shown->backdropChange = 0;
}

bool AnimalGameScreenTemplate::isShownLocation(const AnimalLocation* location) const {
  return location && m_shown && m_shown->animalAnimation.get() == location;
}

void AnimalGameScreenTemplate::removeInterfaceElements() {
  if (m_shown) {
    Elements& e = *m_shown;
    e.data.reset();
    for (engine::DisplayObject* element : std::initializer_list<engine::DisplayObject*>{
             e.back.get(), e.bgWakeUp.get(), e.bgSleep.get(), e.secondBack.get(), e.backButton.get()})
      Utils::removeDisplayObjectFromParent(element);
    // Disposal keeps the memory to the end of the frame: this may run inside the location's
    // own walk-end hook or the back button's press.
    if (e.animalAnimation) e.animalAnimation->removeAll();
    Utils::removeDisplayObjectFromParent(e.animalAnimation.get());
    if (e.touchLayer) e.touchLayer->removeAll();
    Utils::removeDisplayObjectFromParent(e.touchLayer.get());
    // The fade's handle is lost here with the rest, so cancelBackdropChange can stop a running
    // change only before this point.
    m_shown.reset();
  }
  // Runs even when nothing was shown, so the base can finish its part of the removal.
  finishRemoval();
}

}  // namespace game
