/*
 * Picks the function that builds an animal's scene, from a fixed table keyed by animal name. of()
 * hands back the function without calling it, so a scene is built only when the caller invokes the
 * result.
 */
#include "game/view/core/AnimalSceneFactory.h"

#include <string_view>

#include "game/view/locations/BeeLocation.h"
#include "game/view/locations/ButterflyLocation.h"
#include "game/view/locations/CatLocation.h"
#include "game/view/locations/DogLocation.h"
#include "game/view/locations/FishLocation.h"
#include "game/view/locations/FrogLocation.h"
#include "game/view/locations/HamsterLocation.h"
#include "game/view/locations/LadybugLocation.h"
#include "game/view/locations/MouseLocation.h"
#include "game/view/locations/PigCowLocation.h"
#include "game/view/locations/RabbitLocation.h"
#include "game/view/locations/SpiderLocation.h"

namespace game {
namespace {

// Each instantiation has the same signature whatever the location class, which lets plain function
// pointers to them share one table.
template <class Location>
AnimalLocationPtr make(LocationParams params) {
  return std::make_shared<Location>(std::move(params));
}

struct OwnScene {
  std::string_view animal;
  AnimalLocationPtr (*make)(LocationParams params);
};

// A new scene class needs a row here, or its animal gets the general scene. Names must match the
// row's name exactly, as in "pigCow" with its capital C.
constexpr OwnScene OWN_SCENES[] = {
    {"bee", make<BeeLocation>},         {"butterfly", make<ButterflyLocation>}, {"cat", make<CatLocation>},
    {"dog", make<DogLocation>},         {"fish", make<FishLocation>},           {"frog", make<FrogLocation>},
    {"hamster", make<HamsterLocation>}, {"ladybug", make<LadybugLocation>},     {"mouse", make<MouseLocation>},
    {"pigCow", make<PigCowLocation>},   {"rabbit", make<RabbitLocation>},       {"spider", make<SpiderLocation>},
};

}  // namespace

LocationFactory AnimalSceneFactory::of(const AnimalRow& row) {
  for (const OwnScene& scene : OWN_SCENES)
    if (scene.animal == row.names.name) return scene.make;
  // Animals not in the table share the general AnimalLocation.
  return make<AnimalLocation>;
}

std::vector<std::string> AnimalSceneFactory::animalsWithOwnScene() {
  std::vector<std::string> names;
  for (const OwnScene& scene : OWN_SCENES) names.emplace_back(scene.animal);
  return names;
}

}  // namespace game
