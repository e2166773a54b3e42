#pragma once
// An animal's game screen: shows the animal's location behind the transition overlay, forwards
// every zone tap's type to it, plays the location sounds, voices and compliments as the
// animal's row says, and leaves when the animal has walked away or the back button is pressed:
// it records the progress (completed once the walk has started), hides, and asks for the
// choice of animals through the overlay. Both leaving triggers come from inside objects the
// hide releases; their memory is kept until the frame ends.
//
// Every timed voice is a freezable timeout; the hide cancels every pending one and fades every
// sound of both maps. The fourteen animals' screens are this class under their own names
// (AnimalGameScreens.h).
#include <string>

#include "game/view/screens/templates/AnimalGameScreenTemplate.h"

namespace game {

class AnimalGameScreen : public AnimalGameScreenTemplate {
 public:
  static constexpr std::uint32_t COMPLIMENT_DELAY_MS = 1000;

  AnimalGameScreen(GameScreenModel* model, const AnimalRow& row, LocationFactory makeLocation);
  // Listens to the model and starts hidden; call once owned by a shared pointer.
  void start();

 protected:
  std::string assetsFolder() const override;
  void beforeBuild() override;
  void addListeners() override;
  bool isHandBackByScene() const override;
  void afterHandBack() override;
  void removeAll() override;

  void onCurrentAnimationChanged(const std::string& key);
  void onVoiceActionsHandler(const std::string& type);
  void fadeLocationSounds();

 private:
  void onGameElementTouched(const Value& report);
  void onBackButtonTriggered();
  void onFinishedGameHandler();
  void saveLocationData();
  void finishGame();

  bool isComplimentVoiceNeeded(const std::string& key) const;
  void playBranch(const VoiceBranch& branch);
  void fadeVoiceSounds();
  void playVoice(const std::string& voiceKey);
  void playGoodMorningVoice();
  void playComplimentVoice();
  void playWalkingVoice();
  void playAbilityToWalkVoice();
  void playButterflyHelpVoice();
  void dropTimedVoices();

  bool m_isAbilityToWalkVoicePlaying = false;
};

}  // namespace game
