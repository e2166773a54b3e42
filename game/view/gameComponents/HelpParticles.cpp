#include "game/view/gameComponents/HelpParticles.h"

#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

engine::TweenTo alphaTo(float alpha) {
  engine::TweenTo to;
  to.alpha = alpha;
  return to;
}

// A spot's number, or the default with a trace when it is no number.
double spotNumber(const Value& spot, const char* name, double defaultValue) {
  const double v = Utils::getNumberPropertyFromObject(spot, name, defaultValue);
  if (std::isfinite(v)) return v;
  engine::trace(std::string("[ HelpParticles ] : spot field \"") + name + "\" is no number; " +
                std::to_string(defaultValue) + " is used");
  return defaultValue;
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

void HelpParticles::showByTween(const Value& params) {
  if (params.isNull() || !GameGlobs::isVisualHelpsEnabled() || !m_helpParticles) return;
  if (!params.isObject()) {
    engine::trace("[ HelpParticles ] : a spot must be a record; ignored");
    return;
  }
  const std::int32_t timeout = Utils::getIntPropertyFromObject(params, "showTimeout", 0);
  const std::uint32_t showTime = timeout > 0 ? static_cast<std::uint32_t>(timeout) : DEFAULT_SHOW_TIMEOUT;
  removeTween();

  m_params = params;  // the owner's record itself: the second show clears its flag there
  const double scale = GameGlobs::scale() > 0 ? GameGlobs::scale() : 1;
  m_helpParticles->setPosition(static_cast<float>(spotNumber(params, "x", 0) / scale + GameGlobs::marginLeft()),
                               static_cast<float>(spotNumber(params, "y", 0) / scale + GameGlobs::marginTop()));
  m_helpParticles->setScale(static_cast<float>(spotNumber(params, "size", DEFAULT_SIZE) / DEFAULT_SIZE));

  m_tween = AppClock::clock().tween(m_helpParticles, FADE_SECONDS, alphaTo(1));
  AppClock::clock().add(m_helpParticles);

  // A hide that an earlier show scheduled stays: the earlier one hides and drops the other.
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::showByTween);
  TimeProcessor::setFreezableTimeout(this, &HelpParticles::hideByTween, showTime);
}

void HelpParticles::hideByTween() {
  removeTween();
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::showByTween);
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::hideByTween);
  if (!m_helpParticles || m_helpParticles->alpha() <= 0) return;

  m_tween = AppClock::clock().tween(m_helpParticles, FADE_SECONDS, alphaTo(0));
  AppClock::clock().add(m_helpParticles);
  if (Utils::getBooleanPropertyFromObject(m_params, "isSecondShow", false)) {
    // Counted from the start of this fade-out; the second show has no second show of its own.
    TimeProcessor::setFreezableTimeout(this, &HelpParticles::showByTween, SECOND_SHOW_TIMEOUT, m_params);
    m_params.set("isSecondShow", false);
  }
}

void HelpParticles::hideImmediately() {
  removeTween();
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::showByTween);
  TimeProcessor::dropFreezableTimeout(this, &HelpParticles::hideByTween);
  if (m_helpParticles) m_helpParticles->setAlpha(0);  // the animation runs on, invisible
}

void HelpParticles::removeAll() {
  // Every pending timer of ours, not just one: two shows leave two hides pending.
  TimeProcessor::dropAllFreezableTimeouts(this, &HelpParticles::showByTween);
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
