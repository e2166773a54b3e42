#pragma once
// What a game screen hands to its animal scene.
#include <functional>
#include <string>

namespace game {

struct LocationParams {
  std::string bundlePath{};       // the animal's bundle folder, relative to the installed directory
  std::string animationDataName{};  // its data object in the main asset store: "catData"
  std::function<void()> callback{};  // once: the bundle has loaded and the animations run
  std::string flowerSoundName{};   // the dog's scene only
  std::function<void()> onAbilityToWalkEnabled{};  // the spider's scene only
  double drawnScale = 1;  // the intro's scene only: its screen draws it at this scale over the design canvas
};

}  // namespace game
