/*
 * Turns raw touch records into drags, snaps and taps, and a tap on a flag into a change of
 * language. doAction gets the records from the touch layer; on release it moves the list a last
 * time, looks for a tap and then checks the range. A tap is replayed as a press on the flag, whose
 * TRIGGERED event leads to onLanguageButtonTriggered, changeLanguage and the voice check. m_deltaY
 * marks a drag in progress and m_snap holds the glide's handle; teardown clears both.
 */
#include "game/view/screens/languageComponents/VListLanguage.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Guarded.h"
#include "engine/core/Trace.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/core/VoiceCheck.h"
#include "game/core/VoiceSwitchOn.h"
#include "game/core/controllers/SettingsDataController.h"
#include "game/core/processors/TextProcessor.h"
#include "game/tools/MathMethods.h"
#include "game/utils/Design.h"
#include "game/view/core/AppBuilder.h"
#include "game/view/screens/templates/ScreenBase.h"

namespace game {
namespace {
// A code that is not in LANGS gives nullopt, and the callers then leave the ticks alone; "de"
// gives 1.
std::optional<std::size_t> indexOf(const std::string& lang) {
  for (std::size_t i = 0; i < VListLanguageTemplate::LANGS.size(); ++i)
    if (lang == VListLanguageTemplate::LANGS[i]) return i;
  return std::nullopt;
}
}  // namespace

VListLanguage::VListLanguage(std::shared_ptr<VListLanguageModel> model) : m_model(std::move(model)) {}

// The model is shared and may outlive the list, so the listener registered with a raw this in
// start() has to be withdrawn here.
VListLanguage::~VListLanguage() {
  stopSnap();
  if (m_model) m_model->removeEventListener(ScreenModel::UPDATE, this, &VListLanguage::onModelUpdated);
}

void VListLanguage::start() {
  if (m_model) m_model->addEventListener(ScreenModel::UPDATE, this, &VListLanguage::onModelUpdated);
  showAll();
}

void VListLanguage::showAll() {
  setInterfaceElements();
  for (const auto& flag : m_shown->languageButtons)
    flag->addEventListener(engine::events::TRIGGERED, this, &VListLanguage::onLanguageButtonTriggered);
  auto alive = lifeToken();
  TouchController::registerTouchedObject(m_shown->touchLayer.get(), [this, alive](const TouchRecord& record) {
    if (!alive.expired()) doAction(record);
  });
  if (const auto current = indexOf(TextProcessor::currentLang())) setTicked(*current, true);
}

void VListLanguage::onModelUpdated() {
  engine::guarded("[ VListLanguage ] : update failed", [this] {
    if (m_model->data().action == ScreenAction::Hide) removeAll();
  });
}

void VListLanguage::removeAll() {
  // A repeated hide returns here. The flag also mutes the notice of a voice check that is still
  // waiting for its answer.
  if (m_isRemoved) return;
  m_isRemoved = true;
  stopSnap();
  m_deltaY.reset();
  if (m_shown) {
    // Both registrations are undone before removeInterfaceElements, which empties m_shown and with
    // it the pointers used here.
    TouchController::deleteTouchedObject(m_shown->touchLayer.get());
    for (const auto& flag : m_shown->languageButtons) flag->removeEventListeners(engine::events::TRIGGERED);
  }
  removeInterfaceElements();
}

// A finished glide leaves its handle in m_snap until the next stopSnap, so a non-zero handle alone
// proves nothing and the clock is asked too.
bool VListLanguage::isSnapping() const { return m_snap && AppClock::clock().isActive(m_snap); }

void VListLanguage::stopSnap() {
  if (m_snap) AppClock::clock().removeHandle(m_snap);
  m_snap = 0;
}

// m_deltaY is the finger's y minus the list's y and stays constant during a drag. A finger put
// down at 500 with the list at -100 gives 600, so a move to 450 puts the list at -150. Without a
// "began" it is empty, and moves and releases are ignored.
void VListLanguage::doAction(const TouchRecord& record) {
  if (!m_shown) return;
  engine::Container& content = *m_shown->contentList;
  if (record.touchPhase == TouchController::BEGAN && record.startPos) {
    stopSnap();  // a finger put down catches a gliding list where it stands
    m_deltaY = record.startPos->y - content.y();
  } else if (record.touchPhase == TouchController::MOVED && m_deltaY && record.currentPos) {
    content.setY(record.currentPos->y - *m_deltaY);
  } else if (record.touchPhase == TouchController::ENDED && m_deltaY) {
    const float delta = *m_deltaY;
    // Cleared before the endPos test, so a release without a position still ends the drag, though
    // it neither taps nor snaps.
    m_deltaY.reset();
    if (!record.endPos) return;
    content.setY(record.endPos->y - delta);
    checkLanguageButtonClick(record);
    checkPosition();
  }
}

void VListLanguage::checkLanguageButtonClick(const TouchRecord& record) {
  if (!record.startPos || !record.endPos) return;
  const float limit = designLength(TAP_DISTANCE);
  const engine::Point start = *record.startPos;
  const engine::Point end = *record.endPos;
  // Both axes count, so a sideways swipe is no tap even though the list moves only vertically. A
  // NaN coordinate fails the comparison and is no tap either.
  if (!(std::fabs(end.x - start.x) < limit && std::fabs(end.y - start.y) < limit)) return;
  const engine::Container& content = *m_shown->contentList;
  for (const auto& flag : m_shown->languageButtons) {
    // The flag's corner is relative to the list, so the list's offset and the margins are added
    // before comparing with the touch. The rectangle runs left and up from that corner: at 700,
    // 400 a flag 200 wide and 150 high covers x 500 to 700 and y 250 to 400.
    const float x = flag->x() + content.x() + static_cast<float>(GameGlobs::marginLeft());
    const float y = flag->y() + content.y() + static_cast<float>(GameGlobs::marginTop());
    const float w = flag->width();
    const float h = flag->height();
    if (MathMethods::isPointInPolygon(end, {{x - w, y - h}, {x, y - h}, {x, y}, {x - w, y}})) {
      flag->emulatePressing();
      return;
    }
  }
}

// The list may rest between 0 and the area's height minus the content's. With an area of 1000, a
// content of 1600 and an overshoot worth 90, a list at -300 stays, one below -600 glides to -690
// and one above 0 returns to 0. Content shorter than the area glides to 0.
void VListLanguage::checkPosition() {
  engine::Container& content = *m_shown->contentList;
  const float y = content.y();
  const float height = m_maskHeight;
  const float contentHeight = content.height();
  std::optional<float> target;
  if (y > 0) target = 0.0f;
  else if (y < height - contentHeight)
    target = height > contentHeight ? 0.0f : height - contentHeight - designLength(SNAP_OVERSHOOT);
  if (!target) return;
  stopSnap();
  engine::TweenTo to;
  to.y = *target;
  m_snap = AppClock::clock().tween(m_shown->contentList, SNAP_SECONDS, to);
}

void VListLanguage::onLanguageButtonTriggered(engine::Event& event) {
  const auto* flag = dynamic_cast<const engine::DisplayObject*>(event.target());
  if (!flag || !m_shown) return;
  std::size_t index = 0;
  try {
    // The name is the index in LANGS that the template wrote; a name that is no number, or an
    // index past the end, is ignored.
    index = std::stoul(flag->name());
  } catch (const std::exception&) {
    return;
  }
  if (index >= LANGS.size()) return;
  const std::string lang = LANGS[index];
  // The flags are check boxes, so a press on the current language's flag sets its tick again and
  // changes nothing else.
  if (lang == TextProcessor::currentLang()) {
    setTicked(index, true);
    return;
  }
  // Voice help goes off and the voice assets are dropped before the language changes, so the check
  // below starts with the voice off and the new language current.
  AppBuilder::removeVoiceAssets();
  GameGlobs::setIsVoiceHelpsEnabled(false);
  changeLanguage(index);

  // The new language stands once the list is gone: a late answer still downloads its prompts
  // or flags the retry, and only the notice needs the list.
  const auto showNotice = [this, alive = lifeToken()](const std::string& type) {
    if (!alive.expired() && !m_isRemoved) ScreenBase::dispatchGuiEventFrom(*this, type);
  };
  VoiceSwitchOn::run(VoiceSwitchOn::Caller::LanguageList, {{}, {}, showNotice});
}

// The old index must be read before setCurrentLang replaces it, and saveLanguage takes no
// argument, so it has to follow that call. The caller has ruled out the current language: with
// equal indexes the second setTicked would untick the flag just ticked.
void VListLanguage::changeLanguage(std::size_t index) {
  const auto old = indexOf(TextProcessor::currentLang());
  setTicked(index, true);
  if (old) setTicked(*old, false);
  VoiceCheck::playClick();
  TextProcessor::setCurrentLang(LANGS[index]);
  SettingsDataController::saveLanguage();
}

void VListLanguage::setTicked(std::size_t index, bool ticked) {
  if (m_shown && index < m_shown->languageButtons.size()) m_shown->languageButtons[index]->setChecked(ticked);
}

}  // namespace game
