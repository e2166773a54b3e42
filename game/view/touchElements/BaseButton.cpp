/*
 * Gives a button its label, its press made by code and its teardown, while the derived view
 * supplies the controller and the picture through two virtual getters. The controller's
 * BUTTON_PRESSED, whether it comes from a finger, a long press or emulatePressing, arrives in
 * onButtonPressed and leaves as TRIGGERED. That link exists once the view has called
 * listenToPresses. The label hangs on two outside sources, the controller's view modes for its
 * colour and TextProcessor for its language.
 */
#include "game/view/touchElements/BaseButton.h"

#include <cmath>

#include "engine/core/Trace.h"
#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/TextProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/utils/Utils.h"

namespace game {
namespace {

// Twice the whole part of half the size: the label's box always has even sides.
float evenSize(double size) {
  // For example 101 gives 50.5, cut to 50, so 100. Even sides keep the pivot at half the size on a
  // whole pixel.
  const double even = 2 * std::trunc(size / 2);
  if (even < 0) {
    engine::trace("[ BaseButton ] : label narrower than nothing; width 0");
    return 0;
  }
  return static_cast<float>(even);
}

}  // namespace

BaseButton::~BaseButton() {
  // The derived view is already destroyed here, so its buttonController() can no longer be called;
  // the flag tells whether the language listener is still registered.
  if (m_isListeningToLanguage) TextProcessor::removeEventListener(this, &BaseButton::updateLocalization);
}

void BaseButton::listenToPresses() {
  buttonController().addEventListener(BaseButtonController::BUTTON_PRESSED, this, &BaseButton::onButtonPressed);
}

void BaseButton::onButtonPressed() {
  // The data comes from the "dispatchData" entry of the controller's parameters at the time of the
  // press; without one an empty Value is sent.
  const Value data = Utils::getObjPropertyFromObject(buttonController().params(), "dispatchData", Value());
  dispatchEventWith(engine::events::TRIGGERED, false, data);
}

void BaseButton::setLabel(const ButtonLabel& label) {
  // The old label goes first, and with it its language listener, which would otherwise be
  // registered twice.
  removeLabel();
  const double scale = GameGlobs::scale();
  m_textId = label.textId;
  const std::string fontName = label.fontName.empty() ? GameConfig::fontName() : label.fontName;
  // A size or leading of 0 means "not given" and falls back to the default of ButtonLabel.
  const int fontSize = label.fontSize != 0 ? label.fontSize : ButtonLabel{}.fontSize;
  const int leading = label.leading != 0 ? label.leading : ButtonLabel{}.leading;
  // The mask keeps the low 24 bits: 0xFFB64000 becomes 0xB64000.
  m_fontColor = label.fontColor & 0xFFFFFF;
  m_fontColorDisabled = label.fontColorDisabled & 0xFFFFFF;
  // Without an active colour the label keeps its colour in every view, so no hook.
  if (label.fontColorActive) {
    m_fontColorActive = *label.fontColorActive & 0xFFFFFF;
    buttonController().setLabelUpdate([this](BaseButtonController::ViewMode state) { onLabelUpdate(state); });
  } else {
    m_fontColorActive = 0;
    buttonController().setLabelUpdate(nullptr);
  }

  const engine::DisplayObject& pic = picture();
  // labelWidth is added to the picture's width and is not the whole width: a picture of 101 with
  // labelWidth 40 at scale 2 gives 121, made even as 120.
  const float width = evenSize(pic.width() + label.labelWidth / scale);
  const float height = evenSize(pic.height());
  engine::TextFormat format;
  format.font = fontName;
  format.size = static_cast<int>(std::trunc(fontSize / scale));
  format.color = m_fontColor;
  format.hAlign = label.hAlign;
  format.leading = static_cast<float>(leading);
  m_labelTF = std::make_shared<engine::TextField>(
      width, height, m_textId.empty() ? label.text : TextProcessor::text(m_textId), format);
  m_labelTF->setAutoScale(label.autoScale);
  m_labelTF->setTouchable(false);
  // With the pivot in the middle, zero shift and margin put the label's centre on the button's
  // origin.
  m_labelTF->setPivot(width / 2, height / 2);
  m_labelTF->setPosition(static_cast<float>(label.shiftX / scale), static_cast<float>(label.marginTop / scale));

  onLabelUpdate(BaseButtonController::ViewMode::Default);
  addChild(m_labelTF);
  if (!m_textId.empty()) {
    TextProcessor::addEventListener(GameConst::LANGUAGE_CHANGED, this, &BaseButton::updateLocalization);
    m_isListeningToLanguage = true;
  }
}

void BaseButton::onLabelUpdate(BaseButtonController::ViewMode labelState) {
  // removeLabel leaves the controller's colour hook in place, so a view change can arrive when
  // there is no label.
  if (!m_labelTF) return;
  if (labelState == BaseButtonController::ViewMode::Down)
    m_labelTF->setColor(m_fontColorActive);
  else if (labelState == BaseButtonController::ViewMode::Disabled)
    m_labelTF->setColor(m_fontColorDisabled);
  else
    m_labelTF->setColor(m_fontColor);
}

void BaseButton::updateLocalization() {
  if (m_labelTF) m_labelTF->setText(TextProcessor::text(m_textId));
}

void BaseButton::removeLabel() {
  if (m_isListeningToLanguage) {
    TextProcessor::removeEventListener(this, &BaseButton::updateLocalization);
    m_isListeningToLanguage = false;
  }
  if (m_labelTF) {
    Utils::removeDisplayObjectFromParent(m_labelTF.get());
    m_labelTF.reset();
  }
}

void BaseButton::emulatePressing() {
  if (m_isEmulatePressingActivated || isDisposed()) return;
  m_isEmulatePressingActivated = true;
  // Only signals are sent; the controller's state is neither checked nor changed, so a disabled
  // button and the touch lock do not stop this press.
  buttonController().signal(BaseButtonController::BUTTON_START_PRESSED);
  TimeProcessor::setFreezableTimeout(this, &BaseButton::onEmulatePressingTimeout, EMULATED_PRESS_MS);
}

void BaseButton::onEmulatePressingTimeout() {
  // Cleared before the signals so that a listener of the press may start another one. The press
  // comes before the end here, the reverse of a finger's release.
  m_isEmulatePressingActivated = false;
  buttonController().signal(BaseButtonController::BUTTON_PRESSED);
  buttonController().signal(BaseButtonController::BUTTON_END_PRESSED);
}

void BaseButton::dispose() {
  if (isDisposed()) return;
  // Nothing of a disposed button may fire later: its press made by code and its long press go.
  TimeProcessor::dropAllFreezableTimeouts(this, &BaseButton::onEmulatePressingTimeout);
  m_isEmulatePressingActivated = false;
  // This also clears the colour hook and the controller's listeners, so the removals below set
  // nothing off through them.
  buttonController().dispose();
  removeLabel();
  Utils::removeDisplayObjectFromParent(&picture());
  Container::dispose();
}

}  // namespace game
