/*
 * Builds the animal choice screen from a background, a smoke animation, the animals' scene and a
 * touch layer, and takes it down again. The location progress is read once per build and handed to
 * the scene. The smoke also runs on the app clock, so it is registered there at the build and
 * taken off again at removal.
 */
#include "game/view/screens/templates/ChoiceAnimalsScreenTemplate.h"

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/AppClock.h"
#include "game/utils/Design.h"

namespace game {

void ChoiceAnimalsScreenTemplate::setInterfaceElements() {
  // Without a model this is false and the screen fades in.
  const bool isShowImmediately = m_model && m_model->data().isShowImmediately;
  Elements& e = m_shown.emplace();

  e.back = makeBackground("choiceAnimalsBG");
  addChild(e.back);

  const auto& store = GameGlobs::assets();
  // Without an asset store the smoke gets an empty frame list but still exists, so the steps below
  // and the removal need no null test.
  e.smoke = std::make_shared<AssetAnimation>(store ? store->getTextures("smoke") : std::vector<engine::TexturePtr>{},
                                             SMOKE_FPS);
  e.smoke->init("smoke");
  e.smoke->alignPivotToCenter();
  e.smoke->setPosition(design(SMOKE_X, SMOKE_Y));
  e.smoke->setAlpha(0);
  addChild(e.smoke);
  AppClock::clock().add(e.smoke);  // it starts by itself on its first tick
  engine::TweenTo fadeIn;
  fadeIn.alpha = 1.0f;
  AppClock::clock().tween(e.smoke, FADE_SECONDS, fadeIn);

  e.locationsStates = LocationsDataController::locationStates();
  ChoiceLocationParams params;
  params.bundlePath = GameConfig::getBundlePathToDirectory(GameConfig::CHOICE_MENU_PATH);
  params.animationDataName = DATA_NAME;
  params.callback = preloadingCompleted();
  params.completedActions = e.locationsStates.completedLocations;
  params.uncompletedLocations = e.locationsStates.uncompletedLocations;
  e.animalsAnimation = std::make_shared<ChoiceAnimalsLocation>(std::move(params));  // may be ready at once
  addChild(e.animalsAnimation);

  e.touchLayer = std::make_shared<GameTouchLayer>(AnimalData::of(DATA_NAME).get());
  addChild(e.touchLayer);

  e.backButton = makeBackButton();
  addChild(e.backButton);

  if (isShowImmediately)
    showAtOnce();
  else
    showByTween();
}

void ChoiceAnimalsScreenTemplate::removeInterfaceElements() {
  if (m_shown) {
    m_shown->touchLayer->removeAll();
    m_shown->animalsAnimation->removeAll();  // its bundle goes with it
    m_shown->smoke->stop();
    // The clock knows the smoke twice, as a ticking animation and as the target of its fade. Both
    // entries have to go, or the clock would keep working on smoke that is no longer shown.
    AppClock::clock().removeTweensOf(m_shown->smoke.get());
    AppClock::clock().remove(m_shown->smoke.get());
    m_shown.reset();
  }
  finishRemoval();
}

}  // namespace game
