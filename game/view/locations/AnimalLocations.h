#pragma once
// The names of the animal scenes that have no behaviour of their own: the base location plays
// them from their rows (necessary actions, larger zones, the repeating ability clip).
#include "game/view/locations/AnimalLocation.h"

namespace game {

using PeckerLocation = AnimalLocation;
using SheepLocation = AnimalLocation;

}  // namespace game
