#pragma once
// Ties each animal's row to its location scene class: the animal's own class where its scene
// has behaviour of its own, the base location otherwise. The rows (AnimalTable) hold what an
// animal is; this is the one place that knows which scene classes exist, so the table itself
// never depends on the view.
#include <string>
#include <vector>

#include "game/configs/AnimalTable.h"
#include "game/view/locations/AnimalLocation.h"

namespace game {

class AnimalSceneFactory {
 public:
  // Builds the row's scene.
  static LocationFactory of(const AnimalRow& row);
  // The animals whose scene is a class of its own, each once.
  static std::vector<std::string> animalsWithOwnScene();
};

}  // namespace game
