#pragma once
// Moves the real game between screens the way the screens themselves do: a screen hides
// itself through its model, then a gui event goes up from a view to the screen flow.
#include <string>

#include "engine/core/Geometry.h"
#include "game/model/screens/ScreenData.h"
#include "tests/game/GameLaunch.h"

namespace game::support {

// What the screen flow's router was last asked for through the overlay.
std::string overlayNextState(GameLaunch& game);
// Hides the screen of that model key as its own hideScreen would.
void hideScreen(GameLaunch& game, const std::string& modelKey);
// Sends a gui event of that type with that data up from the view of `fromKey`.
void sendGuiEvent(GameLaunch& game, const std::string& fromKey, const std::string& type, ScreenData data = {});
// Hides `fromKey` and asks the overlay for `nextState`, as a leaving screen does.
void leaveThroughOverlay(GameLaunch& game, const std::string& fromKey, const std::string& nextState);
// The stage point at the centre of a display object.
engine::Point centreOf(const engine::DisplayObject& object);

}  // namespace game::support
