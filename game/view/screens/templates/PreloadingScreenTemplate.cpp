#include "game/view/screens/templates/PreloadingScreenTemplate.h"

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/view/gameComponents/AssetAnimation.h"

namespace game {

void PreloadingScreenTemplate::setInterfaceElements() {
  const double scale = GameGlobs::scale();
  const float cw = static_cast<float>(GameGlobs::containerWidth());
  const float ch = static_cast<float>(GameGlobs::containerHeight());

  m_quad = std::make_shared<engine::Quad>(cw, ch, 0x000000);
  addChild(m_quad);

  m_loaderImage = std::make_shared<engine::Image>(getTexture("loadingMouse"));
  m_loaderImage->alignPivotToCenter();
  m_loaderImage->setPosition(cw / 2, ch / 2);
  addChild(m_loaderImage);

  const auto& store = GameGlobs::assets();
  m_loaderAnimation =
      std::make_shared<AssetAnimation>(store ? store->getTextures("loadingMouseKey") : std::vector<engine::TexturePtr>{}, 20);
  m_loaderAnimation->init("loadingMouseKey");
  m_loaderAnimation->alignPivotToCenter();
  m_loaderAnimation->setPosition(static_cast<float>(cw / 2 + 38 / scale), static_cast<float>(ch / 2 - 64 / scale));
  addChild(m_loaderAnimation);

  engine::TextFormat format;
  format.font = GameConfig::fontName();
  format.size = static_cast<int>(50 / scale);
  format.color = 0xFFFF9F;
  format.hAlign = engine::HAlign::Center;
  format.leading = GameConfig::DEFAULT_FORMAT_LEADING;
  m_title = std::make_shared<engine::TextField>(static_cast<float>(1900 / scale), static_cast<float>(200 / scale), "",
                                                format);
  m_title->setTouchable(false);
  m_title->setPivot(m_title->boxWidth() / 2, m_title->boxHeight() / 2);
  m_title->setPosition(static_cast<float>(1000 / scale + GameGlobs::marginLeft()),
                       static_cast<float>(660 / scale + GameGlobs::marginTop()));
  addChild(m_title);
}

void PreloadingScreenTemplate::updateTitle() {
  m_title->setFont(GameConfig::fontName());
  m_title->setText(TextProcessor::text("loading") + "...");
}

}  // namespace game
