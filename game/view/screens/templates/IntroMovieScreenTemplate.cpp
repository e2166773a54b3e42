/*
 * Puts the intro movie and its skip button on screen and takes them off again. The movie scene
 * receives its loading parameters, including the callback that hands back the overlay, in one
 * struct before it is constructed. The skip button can leave earlier than the movie, so code that
 * reads it has to allow for nullptr.
 */
#include "game/view/screens/templates/IntroMovieScreenTemplate.h"

#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/utils/Design.h"

namespace game {

void IntroMovieScreenTemplate::setInterfaceElements() {
  Elements& e = m_shown.emplace();

  LocationParams params;
  params.bundlePath = GameConfig::getBundlePathToDirectory(GameConfig::INTRO_MOVIE_PATH);
  params.animationDataName = "introMovieData";
  params.callback = preloadingCompleted();
  params.drawnScale = MOVIE_SCALE;  // its pages keep what the doubled movie shows
  // The parameters are moved into the scene, so every field must be set before this line.
  e.animalAnimation = std::make_shared<IntroMovieLocation>(std::move(params));
  // The player already maps design to screen; this doubles the movie about the canvas origin.
  e.animalAnimation->setScale(MOVIE_SCALE);
  // The doubling also doubles the margin the player has added, and this takes one margin back.
  // With a left margin of 30, movie x 0 is mapped to 30, doubled to 60 and moved to 30.
  e.animalAnimation->setPosition(static_cast<float>(-GameGlobs::marginLeft()),
                                 static_cast<float>(-GameGlobs::marginTop()));
  addChild(e.animalAnimation);

  e.skipButton = makeButton("skip_btn", "skip_btn",
                            ButtonLabel{.textId = "skip",
                                        .fontSize = 35,
                                        .autoScale = true,
                                        .fontColor = 0x4B0000,
                                        .fontColorActive = 0x970000});
  // The position is the button's centre, hence the half sizes. On a screen 1000 wide, with a
  // button 200 wide and a margin of 50 after scaling, the centre is at 850 and the right edge at
  // 950.
  e.skipButton->setPosition(
      static_cast<float>(GameGlobs::containerWidth()) - e.skipButton->width() / 2 - designLength(SKIP_MARGIN_RIGHT),
      static_cast<float>(GameGlobs::containerHeight()) - e.skipButton->height() / 2 - designLength(SKIP_MARGIN_BOTTOM));
  addChild(e.skipButton);

  showByTween();
}

// Can be called repeatedly or with no intro shown; it then does nothing. The pointer is reset last
// because the removal from the parent still uses the object.
void IntroMovieScreenTemplate::removeSkipButton() {
  if (!m_shown || !m_shown->skipButton) return;
  m_shown->skipButton->removeEventListeners(engine::events::TRIGGERED);
  Utils::removeDisplayObjectFromParent(m_shown->skipButton.get());
  m_shown->skipButton.reset();
}

void IntroMovieScreenTemplate::removeInterfaceElements() {
  // The scene has to be torn down while m_shown still holds it, so this comes before the reset.
  if (m_shown) m_shown->animalAnimation->removeAll();  // its bundle goes with it
  m_shown.reset();
  finishRemoval();
}

}  // namespace game
