#include "game/view/gameComponents/HelpParticles.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/utils/Design.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

engine::TweenTo alphaTo(float alpha) {
  engine::TweenTo to;
  to.alpha = alpha;
  return to;
}

}  // namespace

HelpParticles::HelpParticles() {
  setTouchable(false);  // touches pass to what lies beneath
  const auto& store = GameGlobs::assets();
  if (store) m_textures = store->getTextures(TEXTURES_NAME);
  if (m_textures.empty()) engine::trace("[ HelpParticles ] : no textures \"helpParticles\"; the hint shows nothing");
  m_helpParticles = std::make_shared<AssetAnimation>(m_textures, FPS);
  m_helpParticles->init(TEXTURES_NAME);
  m_helpParticles->setAlpha(0);
  m_helpParticles->setBlendMode(engine::BlendMode::Screen);
  m_helpParticles->setPivot(m_helpParticles->width() / 2, m_helpParticles->height() / 2);
  addChild(m_helpParticles);
}

void HelpParticles::removeTween() {
  if (m_tween) AppClock::clock().removeHandle(m_tween);
  m_tween = 0;
}

void HelpParticles::showByTween(const HelpSpotPtr& spot) {
  if (!spot || !GameGlobs::isVisualHelpsEnabled() || !m_helpParticles) return;
  const std::int32_t timeout = spot->showTimeout;
  const std::uint32_t showTime = timeout > 0 ? static_cast<std::uint32_t>(timeout) : DEFAULT_SHOW_TIMEOUT;
  removeTween();

  m_spot = spot;  // the owner's entry itself: the second show clears its mark there
  m_helpParticles->setPosition(design(spot->x, spot->y));
  const double size = std::isfinite(spot->size) && spot->size > 0 ? spot->size : DEFAULT_SIZE;
  m_helpParticles->setScale(static_cast<float>(size / DEFAULT_SIZE));

  m_tween = AppClock::clock().tween(m_helpParticles, FADE_SECONDS, alphaTo(1));
  AppClock::clock().add(m_helpParticles);

  // A hide that an earlier show scheduled stays: the earlier one hides and drops the other.
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::showSecondTime);
  TimeProcessor::setFreezableTimeout(this, &HelpParticles::hideByTween, showTime);
}

void HelpParticles::showSecondTime() { showByTween(m_spot); }

void HelpParticles::hideByTween() {
  removeTween();
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::showSecondTime);
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::hideByTween);
  if (!m_helpParticles || m_helpParticles->alpha() <= 0) return;

  m_tween = AppClock::clock().tween(m_helpParticles, FADE_SECONDS, alphaTo(0));
  AppClock::clock().add(m_helpParticles);
  if (m_spot && m_spot->isSecondShow) {
    // Counted from the start of this fade-out; the second show has no second show of its own.
    TimeProcessor::setFreezableTimeout(this, &HelpParticles::showSecondTime, SECOND_SHOW_TIMEOUT);
    m_spot->isSecondShow = false;
  }
}

void HelpParticles::hideImmediately() {
  removeTween();
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::showSecondTime);
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::hideByTween);
  if (m_helpParticles) m_helpParticles->setAlpha(0);  // the animation runs on, invisible
}

void HelpParticles::removeAll() {
  // Every pending timer of ours, not just one: two shows leave two hides pending.
  TimeProcessor::dropAllFreezableTimeouts(this, &HelpParticles::showSecondTime);
  TimeProcessor::dropAllFreezableTimeouts(this, &HelpParticles::hideByTween);
  removeTween();
  if (m_helpParticles) {
    m_helpParticles->stop();
    AppClock::clock().remove(m_helpParticles.get());  // also when it never ticked, so never "plays"
    Utils::removeDisplayObjectFromParent(m_helpParticles.get());
    m_helpParticles.reset();
  }
  // The store owns the sequence and serves it to every later hint: only our share goes.
  m_textures.clear();
}

void HelpParticles::dispose() {
  if (isDisposed()) return;
  removeAll();
  Container::dispose();
}

}  // namespace game
