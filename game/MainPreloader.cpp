/*
 * Shows the loading screen, a background, a logo and a caption in the current language, and later
 * fades it out. The constructor lays everything out once from the GameGlobs drawing area, so the
 * area and scale must be set before it runs. remove starts the fade, whose end leads to onRemoved,
 * which takes the screen apart and then calls the caller's callback.
 */
#include "game/utils/Design.h"
#include "game/MainPreloader.h"

#include <map>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Utils.h"

namespace game {

std::string MainPreloader::loadingText(const std::string& lang) {
  static const std::map<std::string, std::string> TEXTS = {
      {"ru", "ЗАГРУЗКА..."},   {"en", "LOADING..."},   {"de", "LADEN..."},         {"es", "CARGANDO..."},
      {"fi", "LATAA..."},      {"fr", "CHARGEMENT..."}, {"it", "CARICANDO..."},    {"zh-CN", "加载..."},
      {"zh-TW", "加載..."},    {"ja", "読み込み中..."}, {"ko", "로딩..."},          {"nl", "LADEN..."},
      {"pt", "CARREGAR..."},   {"lv", "IELĀDĒ..."},    {"vi", "ĐANG TẢI..."},      {"ar", "...تحميل"},
      {"hy", "Ներբեռնում..."}, {"bg", "ЗАРЕЖДАНЕ"},     {"az", "YÜKLƏMƏ..."},       {"tr", "YÜKLEME..."},
      {"hi", "लोडिंग..."},      {"bn", "লোডিং..."}};
  auto it = TEXTS.find(lang);
  // An unknown code gives an empty caption rather than a fallback language.
  return it == TEXTS.end() ? "" : it->second;
}

engine::TexturePtr MainPreloader::texture(const std::shared_ptr<engine::AssetStore>& store, const std::string& name) {
  // A null store is treated like a missing picture, so callers always get a texture object to
  // build an image from.
  engine::TexturePtr t = store ? store->getTexture(name) : nullptr;
  if (!t) {
    // A missing picture must not stop the start-up: the screen shows without it.
    engine::trace("[ MainPreloader ] : no texture \"" + name + "\"");
    return engine::Texture::empty();
  }
  return t;
}

MainPreloader::MainPreloader(const std::shared_ptr<engine::AssetStore>& preloaderAssets) {
  // Design sizes are divided by the scale to get device pixels: a 960 x 540 area has scale 2, so
  // the 60 of the font becomes 30.
  const double scale = GameGlobs::scale();
  const float cw = static_cast<float>(GameGlobs::containerWidth());
  const float ch = static_cast<float>(GameGlobs::containerHeight());

  m_back = std::make_shared<engine::Image>(texture(preloaderAssets, "preloaderBG"));
  m_back->alignPivotToCenter();
  m_back->setPosition(cw / 2, ch / 2);
  addChild(m_back);

  // Read once, so that logo and caption use the same language.
  m_lang = TextProcessor::currentLang();
  m_logo = std::make_shared<engine::Image>(texture(preloaderAssets, "logo_" + m_lang));
  // The pivot is the middle of the top edge, so the logo hangs down from its y position whatever
  // its height.
  m_logo->setPivot(m_logo->width() / 2, 0);
  m_logo->setPosition(cw / 2, design(0, 94).y);
  addChild(m_logo);

  engine::TextFormat format;
  format.font = GameConfig::fontName();
  format.size = static_cast<int>(60 / scale);
  format.color = 0xFF3000;
  format.hAlign = engine::HAlign::Center;
  m_loadingTF = std::make_shared<engine::TextField>(static_cast<float>(1000 / scale), static_cast<float>(100 / scale),
                                                    loadingText(m_lang), format);
  m_loadingTF->setPivot(m_loadingTF->boxWidth() / 2, m_loadingTF->boxHeight() / 2);
  m_loadingTF->setPosition(cw / 2, design(0, 380).y);
  addChild(m_loadingTF);
}

// The object must be owned by a shared_ptr, as the tween is given a shared pointer to it; without
// one no fade starts and done is not called.
void MainPreloader::remove(std::function<void()> done) {
  m_onRemoved = std::move(done);
  setAlpha(1);
  auto self = std::static_pointer_cast<engine::DisplayObject>(weak_from_this().lock());
  if (!self) return;
  // The callback holds a raw this, so it checks this token before touching the object.
  auto alive = lifeToken();
  AppClock::clock().tween(self, 0.8, {.alpha = 0.0f}, 0, [this, alive] {
    if (!alive.expired()) onRemoved();
  });
}

void MainPreloader::onRemoved() {
  Utils::removeDisplayObjectFromParent(m_back.get());
  Utils::removeDisplayObjectFromParent(m_logo.get());
  Utils::removeDisplayObjectFromParent(m_loadingTF.get());
  m_back.reset();
  m_logo.reset();
  m_loadingTF.reset();
  Utils::removeDisplayObjectFromParent(this);
  // The callback is moved into a local, so it stays intact while it runs even if it releases this
  // screen; no member is used after the call. An empty callback is skipped.
  if (auto done = std::move(m_onRemoved)) done();
}

}  // namespace game
