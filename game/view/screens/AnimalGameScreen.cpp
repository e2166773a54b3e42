/*
 * Connects one animal's location with sound, progress and navigation. The template builds what
 * m_shown holds; addListeners then wires the location's hooks, the back button and the touch
 * layer, and only afterwards does the location start. Step starts lead to location sounds,
 * compliments and voices, some of them through timeouts, while the end of the game or the back
 * button saves progress before leaving. m_shown may be empty when a callback arrives, so it is
 * tested before it is read.
 */
#include "game/view/screens/AnimalGameScreen.h"

#include <set>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/controllers/LocationsDataController.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/model/games/GameScreenModel.h"
#include "game/tools/MathMethods.h"

namespace game {
namespace {
// Each sound a map names, once (two keys may name one sound).
std::set<std::string> soundsOf(const AnimalData::SoundMap& map) {
  std::set<std::string> names;
  for (const auto& [key, sound] : map) names.insert(sound);
  return names;
}
}  // namespace

AnimalGameScreen::AnimalGameScreen(GameScreenModel* model, const AnimalRow& row, LocationFactory makeLocation)
    : AnimalGameScreenTemplate(model, row, std::move(makeLocation)) {}

void AnimalGameScreen::start() { listenToModelAndHide(); }

std::string AnimalGameScreen::assetsFolder() const { return GameConfig::getAssetsPathToDirectory(row().names.folder); }

void AnimalGameScreen::beforeBuild() {
  removeAll();  // a second show that arrived while the first was loading starts afresh
  // Reset for each show, so a once-a-show voice may sound again.
  m_isAbilityToWalkVoicePlaying = false;
}

void AnimalGameScreen::addListeners() {
  Elements& e = *m_shown;
  // Two guards per location hook: the token covers a screen already destroyed, and isShownLocation
  // covers a location that a later show has replaced.
  auto alive = lifeToken();
  if (AnimalLocation* location = e.animalAnimation.get()) {
    location->setOnFinishedGame([this, alive, location] {
      if (!alive.expired() && isShownLocation(location)) onFinishedGameHandler();
    });
    location->setOnCurrentAnimationChanged([this, alive, location](const std::string& key) {
      if (!alive.expired() && isShownLocation(location)) onCurrentAnimationChanged(key);
    });
    location->setOnShowHelpActions([this, alive, location](const std::string& action) {
      if (!alive.expired() && isShownLocation(location)) onVoiceActionsHandler(action);
    });
  }
  e.backButton->addEventListener(engine::events::TRIGGERED, this, &AnimalGameScreen::onBackButtonTriggered);
  if (e.touchLayer)
    e.touchLayer->addEventListeners([this, alive](const Value& report) {
      if (!alive.expired()) onGameElementTouched(report);
    });
}

// The location hands back once its bundle has loaded; without one the screen hands back itself.
bool AnimalGameScreen::isHandBackByScene() const { return m_shown && m_shown->animalAnimation; }

// The location starts loading only now, so its first step finds every hook in place.
void AnimalGameScreen::afterHandBack() {
  if (m_shown && m_shown->animalAnimation) m_shown->animalAnimation->start();
}

void AnimalGameScreen::removeAll() {
  if (!m_shown) return;  // the hide at start-up, or a second hide: nothing is shown
  // The sounds are looked up in m_shown->data, so fading has to precede the release of the
  // elements.
  m_shown->backButton->removeEventListener(engine::events::TRIGGERED, this, &AnimalGameScreen::onBackButtonTriggered);
  fadeLocationSounds();
  cancelBackdropChange();
  removeInterfaceElements();
}

void AnimalGameScreen::onGameElementTouched(const Value& report) {
  if (!m_shown || !m_shown->animalAnimation) return;
  AnimalLocation* location = m_shown->animalAnimation.get();
  const std::string type = Utils::getStringPropertyFromObject(report, "type", "");
  // The tap may end the show, so the location is compared with the shown one before the backdrop
  // changes.
  location->onTouched(type);
  // The awake backdrop fades in at the first wake tap, whether or not the location took it.
  if (type == GameConst::WAKE && row().backdrop.kind == BackdropLayout::Kind::WakeCrossfade &&
      isShownLocation(location))
    changeBG();
}

void AnimalGameScreen::onBackButtonTriggered() {
  if (!m_shown) return;
  SoundProcessor::playSound("click");
  // Saving asks the location whether it is won, so it must precede finishGame, whose hide releases
  // the location.
  saveLocationData();
  finishGame();
}

void AnimalGameScreen::onFinishedGameHandler() {
  saveLocationData();
  finishGame();
}

// The walk's start wins the location; leaving before it takes back an earlier completion.
void AnimalGameScreen::saveLocationData() {
  // With nothing shown or no location the visit counts as not won.
  const bool isWon = m_shown && m_shown->animalAnimation && m_shown->animalAnimation->isWon();
  if (isWon)
    LocationsDataController::saveLocationWined(row().names.name);
  else
    LocationsDataController::saveLocationLost(row().names.name);
}

void AnimalGameScreen::finishGame() {
  leaveThroughOverlay(GameConst::CHOICE_ANIMALS_SCREEN, false);
}

// Sounds.

void AnimalGameScreen::onCurrentAnimationChanged(const std::string& key) {
  if (!m_shown || !m_shown->data) return;
  // Decided at the step's start but spoken 1000 ms later, when playComplimentVoice tests whether a
  // voice is sounding.
  if (isComplimentVoiceNeeded(key))
    TimeProcessor::setFreezableTimeout(this, &AnimalGameScreen::playComplimentVoice, COMPLIMENT_DELAY_MS);
  if (key == GameConst::WAKE_UP) onVoiceActionsHandler(GameConst::GOOD_MORNING);
  for (const StepTrigger& trigger : row().stepTriggers)
    if (trigger.stepKey == key) onVoiceActionsHandler(trigger.voiceType);
  if (!m_shown) return;
  if (const std::string* sound = AnimalData::soundOf(m_shown->data->locationSounds, key))
    SoundProcessor::playSound(*sound);
}

// A repeated necessary action qualifies again; the chance is drawn last.
bool AnimalGameScreen::isComplimentVoiceNeeded(const std::string& key) const {
  // The caller has already tested m_shown, which is read here unchecked.
  return row().givesCompliments && key != GameConst::WAKE_UP && m_shown->animalAnimation &&
         m_shown->animalAnimation->isNecessaryAction(key) &&
         MathMethods::isRandomChanceByPercents(GameConfig::DEFAULT_VOICE_COMPLIMENTS_PERCENTS);
}

void AnimalGameScreen::onVoiceActionsHandler(const std::string& type) {
  if (!m_shown || !m_shown->data) return;
  // With voice helps off only the greeting passes; the row's branches are refused too. Voices
  // already waiting in a timeout are not asked again.
  if (!GameGlobs::isVoiceHelpsEnabled() && type != GameConst::GOOD_MORNING) return;
  const AnimalData::SoundMap& voices = m_shown->data->voiceSounds;
  if (type == GameConst::GOOD_MORNING) {
    // The wake-up prompt may still be speaking.
    if (const std::string* wakeUp = AnimalData::soundOf(voices, GameConst::WAKE_UP))
      SoundProcessor::stopSoundByFade(*wakeUp);
    TimeProcessor::setFreezableTimeout(this, &AnimalGameScreen::playGoodMorningVoice, row().greetingDelayMs);
    return;
  }
  // A branch of the row takes precedence over the plain lookup and skips its chance draw.
  if (const VoiceBranch* branch = row().branchOf(type)) {
    playBranch(*branch);
    return;
  }
  const std::string* sound = AnimalData::soundOf(voices, row().resolveAlias(type));
  // A missing sound or a failed draw returns before the fade, so voices already speaking are cut
  // only when another is about to play.
  if (!sound || !SoundProcessor::isSound(*sound)) return;
  if (!MathMethods::isRandomChanceByPercents(GameConfig::DEFAULT_VOICE_HELPS_PERCENTS)) return;
  fadeVoiceSounds();
  SoundProcessor::playSound(*sound);
}

void AnimalGameScreen::playBranch(const VoiceBranch& branch) {
  using Action = VoiceBranch::Action;
  // A scheduled voice returns from this block, so neither the once-a-show test nor the fade
  // applies to it.
  if (branch.action == Action::Schedule) {
    switch (branch.timedVoice) {
      case TimedVoice::Walking:
        TimeProcessor::setFreezableTimeout(this, &AnimalGameScreen::playWalkingVoice, branch.delayMs);
        break;
      case TimedVoice::AbilityToWalk:
        TimeProcessor::setFreezableTimeout(this, &AnimalGameScreen::playAbilityToWalkVoice, branch.delayMs);
        break;
      case TimedVoice::IdleTap2:
        TimeProcessor::setFreezableTimeout(this, &AnimalGameScreen::playButterflyHelpVoice, branch.delayMs);
        break;
    }
    return;
  }
  // The flag means spent for this show, not still sounding: nothing lowers it when the voice ends.
  // All once-a-show branches share it, so the first to play silences the others, and a refused
  // repeat returns before fading anything.
  if (branch.onceAShow && m_isAbilityToWalkVoicePlaying) return;
  if (branch.action == Action::FadeOthersAndPlay) fadeVoiceSounds();
  // Raised even if playVoice then finds no sound for the key.
  if (branch.onceAShow) m_isAbilityToWalkVoicePlaying = true;
  playVoice(branch.voiceType);
}

// Compliments and location sounds are not voices and go on sounding.
void AnimalGameScreen::fadeVoiceSounds() {
  if (!m_shown || !m_shown->data) return;
  for (const std::string& sound : soundsOf(m_shown->data->voiceSounds)) SoundProcessor::stopSoundByFade(sound);
}

// A key without a sound is silently passed over, so a row may name voices that its data lacks.
void AnimalGameScreen::playVoice(const std::string& voiceKey) {
  if (!m_shown || !m_shown->data) return;
  if (const std::string* sound = AnimalData::soundOf(m_shown->data->voiceSounds, voiceKey))
    SoundProcessor::playSound(*sound);
}

// The timeouts here call methods without arguments, hence one small method for each timed voice.
void AnimalGameScreen::playGoodMorningVoice() { playVoice(GameConst::GOOD_MORNING); }
void AnimalGameScreen::playWalkingVoice() { playVoice(voiceKeyOf(TimedVoice::Walking)); }
void AnimalGameScreen::playAbilityToWalkVoice() { playVoice(voiceKeyOf(TimedVoice::AbilityToWalk)); }
void AnimalGameScreen::playButterflyHelpVoice() { playVoice(voiceKeyOf(TimedVoice::IdleTap2)); }

// Skipped for good while any voice of the map is registered as playing, even one fading out.
void AnimalGameScreen::playComplimentVoice() {
  if (!m_shown || !m_shown->data) return;
  for (const std::string& sound : soundsOf(m_shown->data->voiceSounds))
    if (SoundProcessor::isSoundPlaying(sound)) return;
  SoundProcessor::playSound(GameConfig::complimentSoundName());
}

// The same method may be waiting more than once, for instance after two steps that both earned a
// compliment. A new timed voice needs its own line here, or its timeout would outlive the hide.
void AnimalGameScreen::dropTimedVoices() {
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalGameScreen::playComplimentVoice);
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalGameScreen::playGoodMorningVoice);
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalGameScreen::playWalkingVoice);
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalGameScreen::playAbilityToWalkVoice);
  TimeProcessor::dropAllFreezableTimeouts(this, &AnimalGameScreen::playButterflyHelpVoice);
}

void AnimalGameScreen::fadeLocationSounds() {
  // Dropped first, so no timer can start a voice after the fade.
  dropTimedVoices();
  if (!m_shown || !m_shown->data) return;
  for (const std::string& sound : soundsOf(m_shown->data->locationSounds)) SoundProcessor::stopSoundByFade(sound);
  fadeVoiceSounds();
}

}  // namespace game
