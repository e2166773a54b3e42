#pragma once
// The transition overlay's elements, built once and kept for the whole run: an opaque black
// quad over the screen, the loading picture, its frame animation and the "loading" title.
#include <memory>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/view/screens/templates/ScreenBase.h"

namespace game {

class AssetAnimation;

class PreloadingScreenTemplate : public ScreenBase {
 public:
  using ScreenBase::ScreenBase;

 protected:
  void setInterfaceElements() override;
  void updateTitle();

  std::shared_ptr<engine::Quad> m_quad;
  std::shared_ptr<engine::Image> m_loaderImage;
  std::shared_ptr<AssetAnimation> m_loaderAnimation;
  std::shared_ptr<engine::TextField> m_title;
};

}  // namespace game
