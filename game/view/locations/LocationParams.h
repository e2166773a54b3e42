#pragma once
// What a game screen hands to its animal scene.
#include <functional>
#include <string>

#include "game/configs/SceneRow.h"

namespace game {

struct LocationParams {
  std::string bundlePath{};       // the animal's bundle folder, relative to the installed directory
  std::string animationDataName{};  // its data object in the main asset store: "catData"
  std::function<void()> callback{};  // once: the bundle has loaded and the animations run
  SceneRow scene{};  // the animal's row: necessary actions, fun object, larger zones, ability clip
  // Called at most once, by a scene whose walk its host starts: the animal may walk now, and
  // the host answers with a "walk" tap when it is ready.
  std::function<void()> onAbilityToWalkEnabled{};
  // The scale at which the host draws the scene over the design canvas (the intro doubles its
  // movie): the bundle's pages keep only as many pixels as that shows.
  double drawnScale = 1;
};

}  // namespace game
