#pragma once
// The cat's scene: the mouse image, the fun object, the cat, the hint, bottom to top. Taps on
// the extended food zones count as the plain zones while the cat is awake and do nothing while
// it sleeps. The ability clip plays once; when it ends the mouse image shows until the walk.
#include "game/view/locations/AnimalLocation.h"

namespace game {

class CatLocation : public AnimalLocation {
 public:
  explicit CatLocation(LocationParams params);

  void removeAll() override;

  engine::Image* mouse() const { return m_mouse.get(); }  // read-out for tests

 protected:
  void onLoadedBundle() override;
  void onCurrentAnimationChangedHandler(const std::string& name) override;

 private:
  static constexpr const char* MOUSE_IMG = "mouseImg";
  static constexpr double MOUSE_X = 423;
  static constexpr double MOUSE_Y = 958;

  engine::ImagePtr m_mouse;
};

}  // namespace game
