#pragma once
// The visual hint that shows the child where to tap: a sparkle animation that fades in over a
// spot, stays, fades out, and may come back once. Spots are shared HelpSpot entries in design
// coordinates; the hint clears the entry's second-show mark itself once it has scheduled the
// second show. It shows nothing while visual clues are switched off. Fades run on
// AppClock::clock(), the waits on the freezable timeouts, so they stand still while the app is
// in the background.
//
// It takes no touches. The sparkle textures are the store's sequence "helpParticles"; the
// hint only shares them, so its teardown leaves them usable for every later hint.
#include <memory>
#include <vector>

#include "engine/clock/FrameClock.h"
#include "engine/display/Container.h"
#include "game/assets/HelpSpot.h"
#include "game/view/gameComponents/AssetAnimation.h"

namespace game {

class HelpParticles : public engine::Container {
 public:
  static constexpr float DEFAULT_SIZE = 512;  // design size of the sparkle textures
  static constexpr std::uint32_t DEFAULT_SHOW_TIMEOUT = 2500;
  static constexpr std::uint32_t SECOND_SHOW_TIMEOUT = 2000;
  static constexpr double FADE_SECONDS = 0.6;
  static constexpr float FPS = 20;
  static constexpr const char* TEXTURES_NAME = "helpParticles";

  HelpParticles();

  // Shows a spot: the hint moves there at once and fades in from its current alpha.
  void showByTween(const HelpSpotPtr& spot);
  // The spot's one second show, when its timer is due.
  void showSecondTime();
  // Fades out; schedules the spot's one second show when it asks for one.
  void hideByTween();
  // Hides at once and cancels the pending second show.
  void hideImmediately();
  // Teardown: timers and fades dropped, the animation released. The owner then disposes the hint.
  void removeAll();
  void dispose() override;

  AssetAnimation* helpParticles() const { return m_helpParticles.get(); }
  const HelpSpotPtr& spot() const { return m_spot; }

 private:
  void removeTween();

  AssetAnimationPtr m_helpParticles;
  std::vector<engine::TexturePtr> m_textures;
  engine::ClockHandle m_tween = 0;
  HelpSpotPtr m_spot;
};

using HelpParticlesPtr = std::shared_ptr<HelpParticles>;

}  // namespace game
