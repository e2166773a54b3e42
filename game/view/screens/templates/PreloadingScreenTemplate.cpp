/*
 * Creates the loading overlay's elements and refreshes its title. The title is built empty and
 * gets its words from updateTitle(), which therefore needs setInterfaceElements() to have run
 * first. The elements sit in plain members, and a second build would add another set of children
 * on top of the first.
 */
#include "game/view/screens/templates/PreloadingScreenTemplate.h"

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"
#include "game/view/gameComponents/AssetAnimation.h"

namespace game {

void PreloadingScreenTemplate::setInterfaceElements() {
  const engine::Point centre = screenCentre();

  m_quad = std::make_shared<engine::Quad>(static_cast<float>(GameGlobs::containerWidth()),
                                          static_cast<float>(GameGlobs::containerHeight()), 0x000000);
  addChild(m_quad);

  m_loaderImage = std::make_shared<engine::Image>(getTexture("loadingMouse"));
  m_loaderImage->alignPivotToCenter();
  m_loaderImage->setPosition(centre);
  addChild(m_loaderImage);

  const auto& store = GameGlobs::assets();
  // Without a store the animation gets an empty frame list instead of a null access.
  m_loaderAnimation =
      std::make_shared<AssetAnimation>(store ? store->getTextures("loadingMouseKey") : std::vector<engine::TexturePtr>{}, 20);
  m_loaderAnimation->init("loadingMouseKey");
  m_loaderAnimation->alignPivotToCenter();
  // The centre is already in screen units, so the offsets of 38 right and 64 up are scaled as
  // lengths.
  m_loaderAnimation->setPosition(centre.x + designLength(38), centre.y - designLength(64));
  addChild(m_loaderAnimation);

  m_title = makeTextField(1900, 200, "", {GameConfig::fontName(), 50, 0xFFFF9F});
  m_title->setPivot(m_title->boxWidth() / 2, m_title->boxHeight() / 2);
  m_title->setPosition(design(1000, 660));  // design x 1000, not the canvas centre
  addChild(m_title);
}

void PreloadingScreenTemplate::updateTitle() {
  // The overlay outlives a change of language, so the font is renewed together with the text.
  m_title->setFont(GameConfig::fontName());
  m_title->setText(TextProcessor::text("loading") + "...");
}

}  // namespace game
