/*
 * Turns what the shown screen holds into points worth touching and boxes to avoid. steeringOf asks
 * the game which screen is shown, takes that screen's elements and hands them to steerScene or
 * steerMap, which append to one Steering. Nothing is kept between calls: the result describes the
 * display tree at that moment, so it goes stale once a frame moves something.
 */
#include "tests/soak/Steering.h"

#include <algorithm>

#include "engine/display/Container.h"
#include "engine/display/Stage.h"
#include "game/GameConst.h"
#include "game/configs/AnimalTable.h"
#include "game/view/gameComponents/HelpParticles.h"
#include "game/view/screens/templates/AnimalGameScreenTemplate.h"
#include "game/view/screens/templates/ChoiceAnimalsScreenTemplate.h"
#include "tests/game/GameLaunch.h"

namespace soak {
namespace {

constexpr std::string_view EXTENDED = "Extended";

// The result is a view into the caller's characters and must not outlive the string behind the
// argument.
std::string_view baseOf(std::string_view type) {
  // Strictly longer, so a type that is just "Extended" stays whole. "secondFoodExtended" (18
  // characters) loses its last 8 and gives "secondFood".
  if (type.size() > EXTENDED.size() && type.substr(type.size() - EXTENDED.size()) == EXTENDED)
    type.remove_suffix(EXTENDED.size());
  return type;
}

// What the scene's animal waits for: the wake-up while asleep, the walk once it may walk, else
// one of its needs (each scene orders them its own way).
bool isAwaited(const game::AnimalLocation& location, std::string_view step) {
  // Sleep is asked first: a sleeping animal awaits "wake" alone, whatever its ability to walk
  // says.
  if (location.isSleepingState()) return step == "wake";
  if (location.isAbilityToWalk()) return step == "walk";
  return step != "wake" && step != "walk";
}

engine::Point centreOf(const engine::DisplayObject& object, engine::Stage& stage) {
  const engine::Rect box = object.bounds(&stage);
  return {box.x + box.width / 2, box.y + box.height / 2};
}

std::optional<engine::Point> sparkleOf(const game::HelpParticles& hint) {
  if (!hint.visible()) return std::nullopt;
  // The first child still drawn wins; one at alpha 0 is passed over even if its visible flag is
  // set.
  for (int i = 0; i < hint.numChildren(); ++i) {
    const engine::DisplayObject* sparkle = hint.childAt(i);
    // The sparkle's pivot is its centre, placed at the spot.
    if (sparkle && sparkle->visible() && sparkle->alpha() > 0)
      return hint.localToGlobal({sparkle->x(), sparkle->y()});
  }
  return std::nullopt;
}

void steerScene(const game::AnimalGameScreenTemplate::Elements& shown, engine::Stage& stage, Steering& out) {
  if (shown.backButton) out.retreat.push_back(shown.backButton->bounds(&stage));
  if (shown.animalAnimation && shown.animalAnimation->helpParticles())
    out.hint = sparkleOf(*shown.animalAnimation->helpParticles());
  // The back button and the hint are gathered before this return, so a scene without a touch layer
  // still gives them.
  if (!shown.touchLayer) return;
  const game::AnimalLocation* location = shown.animalAnimation.get();
  // Without an animal the scene counts as not busy and next stays empty, while forward is still
  // filled.
  out.isSceneBusy = location && !location->acceptsTaps();
  for (const auto& zone : shown.touchLayer->touchObjects()) {
    if (!zone || !isStepZone(zone->type())) continue;
    const engine::Point centre = centreOf(*zone, stage);
    out.forward.push_back(centre);
    // The bare step is compared, so a "foodExtended" zone counts as "food". A point added here is
    // in forward too.
    if (location && isAwaited(*location, baseOf(zone->type()))) out.next.push_back(centre);
  }
}

void steerMap(const game::ChoiceAnimalsScreenTemplate::Elements& shown, engine::Stage& stage, Steering& out) {
  if (shown.backButton) out.retreat.push_back(shown.backButton->bounds(&stage));
  if (!shown.touchLayer) return;
  const std::vector<std::string>& awake = shown.locationsStates.completedLocations;
  for (const auto& zone : shown.touchLayer->touchObjects()) {
    if (!zone) continue;
    // A zone is tied to its animal by guiEvent, but the awake list holds names.name, so the row
    // has to translate between them. A zone that matches no row adds nothing.
    for (const game::AnimalRow& row : game::AnimalTable::rows())
      if (row.names.guiEvent == zone->type() &&
          std::find(awake.begin(), awake.end(), row.names.name) == awake.end())
        out.forward.push_back(centreOf(*zone, stage));
  }
}

}  // namespace

const std::vector<std::string>& stepTypes() {
  static const std::vector<std::string> types = {"wake",      "animal",     "food", "secondFood",   "thirdFood",
                                                 "fourthFood", "care",      "play", "secondAnimal", "thirdAnimal",
                                                 "walk"};
  return types;
}

bool isStepZone(const std::string& type) {
  const std::string_view base = baseOf(type);
  const auto& types = stepTypes();
  return std::find(types.begin(), types.end(), base) != types.end();
}

bool Steering::isRetreat(engine::Point at) const {
  return std::any_of(retreat.begin(), retreat.end(), [&](const engine::Rect& box) { return box.contains(at); });
}

Steering steeringOf(game::support::GameLaunch& game, engine::Stage& stage) {
  Steering out;
  for (const game::AnimalRow& row : game::AnimalTable::rows()) {
    if (!game.isShown(row.names.modelKey)) continue;
    if (auto* screen = game.view<game::AnimalGameScreenTemplate>(row.names.modelKey))
      if (const auto* shown = screen->shown()) steerScene(*shown, stage, out);
    // The first shown scene in table order decides. The map is not looked at then, even if the
    // scene gave no elements and the result is empty.
    return out;
  }
  if (game.isShown(game::GameConst::CHOICE_ANIMALS_SCREEN))
    if (auto* screen = game.view<game::ChoiceAnimalsScreenTemplate>(game::GameConst::CHOICE_ANIMALS_SCREEN))
      if (const auto* shown = screen->elements()) steerMap(*shown, stage, out);
  return out;
}

}  // namespace soak
