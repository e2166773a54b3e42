#pragma once
#include "game/model/screens/ScreenModel.h"

namespace game {

// The model of the fourteen animal game screens: the same shape as every screen model.
class GameScreenModel : public ScreenModel {};

}  // namespace game
