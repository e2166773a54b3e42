/*
 * Runs a screen from its model's updates. Show clears a screen that is already built, loads its
 * assets and enters showAll, which builds the elements, adds the listeners and calls the overlay's
 * hand-back; Hide removes the content. hideScreen removes nothing itself: it writes to the model,
 * and the update has to come back through onModelUpdated, so listenToModel must have run first.
 * The show and fade helpers share one handle, m_fade, so that a new fade replaces the old one. The
 * fade-end and asset callbacks check a life token before they touch the screen.
 */
#include "game/view/screens/templates/ScreenBase.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Guarded.h"
#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/AppClock.h"
#include "game/core/VoiceCheck.h"
#include "game/model/GuiEvent.h"
#include "game/utils/Design.h"
#include "game/view/core/AppBuilder.h"

namespace game {

ScreenBase::ScreenBase(ScreenModel* model) : m_model(model) {}

ScreenBase::~ScreenBase() { cancelFade(); }

void ScreenBase::cancelFade() {
  // 0 stands for no fade. showByTween sets no end callback, so its handle stays in m_fade after
  // the fade has run out and may still be passed here later.
  if (m_fade) AppClock::clock().removeHandle(m_fade);
  m_fade = 0;
}

void ScreenBase::showByTween() {
  cancelFade();
  // Alpha drops before the screen turns visible, otherwise it could be drawn once at its old
  // alpha.
  setAlpha(0);
  setVisible(true);
  // The lock is empty while no shared_ptr owns the screen, as during construction; then no tween
  // starts and alpha stays 0.
  auto self = std::static_pointer_cast<engine::DisplayObject>(weak_from_this().lock());
  if (self) m_fade = AppClock::clock().tween(self, FADE_SECONDS, {.alpha = 1.0f});
}

void ScreenBase::showAtOnce() {
  cancelFade();
  setAlpha(1);
  setVisible(true);
}

void ScreenBase::fadeOut(double seconds, std::function<void()> onFaded) {
  cancelFade();
  auto self = std::static_pointer_cast<engine::DisplayObject>(weak_from_this().lock());
  // Without an owner there is no tween, so onFaded is not called either.
  if (!self) return;
  auto alive = lifeToken();
  engine::TweenTo to;
  to.alpha = 0.0f;
  m_fade = AppClock::clock().tween(self, seconds, to, 0, [this, alive, onFaded = std::move(onFaded)] {
    // The token is tested before a member is read, since `this` may already be destroyed.
    if (alive.expired()) return;
    // Cleared before onFaded runs: onFaded may start another fade, whose handle would be lost if
    // this came after it.
    m_fade = 0;
    if (onFaded) onFaded();
  });
}

std::shared_ptr<TexturedButton> ScreenBase::makeButton(const std::string& normal, const std::string& pressed,
                                                       const std::optional<ButtonLabel>& label) const {
  auto button = std::make_shared<TexturedButton>(getTextures({normal, pressed, normal}));
  if (label) button->setLabel(*label);
  return button;
}

std::shared_ptr<engine::Image> ScreenBase::makeBackground(const std::string& textureName) const {
  auto back = std::make_shared<engine::Image>(getTexture(textureName));
  back->alignPivotToCenter();
  back->setPosition(screenCentre());
  return back;
}

std::shared_ptr<TexturedButton> ScreenBase::makeBackButton() const {
  auto button = makeButton("back_btn", "back_btn_pressed");
  const float margin = designLength(BACK_BUTTON_MARGIN);
  // Half the button's size turns the corner into its centre. In a container 1000 wide, a button of
  // 100 with a margin of 10 gets x = 1000 - 50 - 10 = 940.
  button->setPosition(static_cast<float>(GameGlobs::containerWidth()) - button->width() / 2 - margin,
                      button->height() / 2 + margin);
  return button;
}

std::shared_ptr<TransparentButton> ScreenBase::makeFullScreenTapArea() const {
  Value area = Value::object();
  area.set("width", GameGlobs::containerWidth());
  area.set("height", GameGlobs::containerHeight());
  auto button = std::make_shared<TransparentButton>(area);
  button->setPosition(screenCentre());
  return button;
}

std::shared_ptr<engine::TextField> ScreenBase::makeTextField(double designWidth, double designHeight,
                                                             std::string text, const TextStyle& style) const {
  engine::TextFormat format;
  format.font = style.font;
  // The cast cuts the fraction: at a scale of 3 the default size 40 gives 13.33, so 13.
  format.size = static_cast<int>(designLength(style.designSize));
  format.color = style.color;
  format.hAlign = style.hAlign;
  format.leading = GameConfig::DEFAULT_FORMAT_LEADING;
  auto field = std::make_shared<engine::TextField>(designLength(designWidth), designLength(designHeight),
                                                   std::move(text), format);
  field->setTouchable(false);
  return field;
}

engine::TexturePtr ScreenBase::getTexture(const std::string& name) {
  const auto& store = GameGlobs::assets();
  // A store that does not exist yet is treated like a missing name, so callers get the empty
  // texture instead of a null pointer.
  engine::TexturePtr texture = store ? store->getTexture(name) : nullptr;
  if (!texture) {
    engine::trace("[ Screen ] : no texture \"" + name + "\"");
    return engine::Texture::empty();
  }
  return texture;
}

std::vector<engine::TexturePtr> ScreenBase::getTextures(std::initializer_list<std::string> names) const {
  std::vector<engine::TexturePtr> textures;
  for (const std::string& name : names) textures.push_back(getTexture(name));
  return textures;
}

void ScreenBase::finishRemoval() {
  // The fade goes first, so its onFaded cannot run on a screen whose children are already removed.
  cancelFade();
  removeChildren(true);
  setVisible(false);
  m_isBuilt = false;
}

void ScreenBase::listenToModel() {
  if (m_model) m_model->addEventListener(ScreenModel::UPDATE, this, &ScreenBase::onModelUpdated);
}

void ScreenBase::listenToModelAndHide() {
  // Listening comes first because the hide reaches this screen as a model update. The setVisible
  // below also covers a screen without a model, where hideScreen returns at once.
  listenToModel();
  hideScreen();
  setVisible(false);
}

void ScreenBase::onModelUpdated() {
  // A screen's model handler swallows every failure (the ordinary one: hiding a screen that
  // was never built).
  engine::guarded("[ Screen ] : update failed", [this] {
    // The action is copied before a handler runs, as the handler may change the model's data.
    // Actions other than Hide and Show do nothing.
    const ScreenAction action = m_model->data().action;
    if (action == ScreenAction::Hide) onHide();
    else if (action == ScreenAction::Show) onShow();
  });
}

void ScreenBase::onShow() {
  if (m_isBuilt) removeAll();  // a show over a shown screen starts afresh
  loadScreenAssets();
}

void ScreenBase::loadScreenAssets() {
  AppBuilder::loadScreenAssets({assetsFolder(), enqueueSingleList(), [this, alive = lifeToken()] {
                                  if (!alive.expired()) showAll();
                                }});
}

void ScreenBase::showAll() {
  beforeBuild();
  // Set before the elements are built: if the build throws halfway, the failure is swallowed in
  // onModelUpdated, and the next show still sees a built screen and clears the remains.
  // beforeBuild still runs with isBuilt() false.
  m_isBuilt = true;
  setInterfaceElements();
  addListeners();
  if (!isHandBackByScene()) callPreloadingCompleted();
  afterHandBack();
}

void ScreenBase::callPreloadingCompleted() {
  // A copy: what it starts may replace the model's data.
  if (const std::function<void()> callback = preloadingCompleted()) callback();
}

std::function<void()> ScreenBase::preloadingCompleted() const {
  return m_model ? m_model->data().onPreloadingCompleted : std::function<void()>();
}

void ScreenBase::removeAll() { removeInterfaceElements(); }

void ScreenBase::hideScreen() {
  if (!m_model) return;
  // State and action must both be in place before update(), because onModelUpdated reads the
  // action from the model.
  m_model->setState(ScreenState::Hide);
  m_model->data().action = ScreenAction::Hide;
  m_model->update();
}

void ScreenBase::leaveThroughOverlay(const std::string& nextState, bool withClick) {
  hideScreen();
  if (withClick) VoiceCheck::playClick();
  dispatchGuiEvent(GameConst::PRELOADING_SCREEN, {.nextState = nextState});
}

void ScreenBase::dispatchGuiEvent(const std::string& eventType, ScreenData eventData) {
  dispatchGuiEventFrom(*this, eventType, std::move(eventData));
}

void ScreenBase::dispatchGuiEventFrom(engine::EventDispatcher& source, const std::string& eventType,
                                      ScreenData eventData) {
  // The event name is the same for all gui events; listeners tell them apart by the type inside
  // the GuiEvent.
  source.dispatchEventWith(GameConst::GUI_EVENT, true, GuiEvent{eventType, std::move(eventData)});
}

}  // namespace game
